// corvane-cli history, run as a script runs it: a stage in and out byte for byte, a push repeated,
// and refusals with exit code 2 and the reason.

#include "ProcessTestSupport.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

class HistoryCli : public FolderTest {
protected:
    ProgramRun run(const std::string& arguments) const {
        // The user's own settings and data folder are never touched.
        return runCommand("env -u CORVANE_HISTORY XDG_CONFIG_HOME=" + quoted(path("config")) +
                          " XDG_DATA_HOME=" + quoted(path("data")) + " '" + CORVANE_CLI + "' history " +
                          arguments);
    }
    std::string db(const char* name = "h.sqlite") const { return " --db " + quoted(path(name)); }
};

TEST_F(HistoryCli, AStageGoesInAndComesBackAsTheSameFile) {
    const std::string job = (fs::path(CORVANE_FIXTURES) / "texts.qdl").string();
    const ProgramRun added = run("add " + quoted(job) + " --stage as-found" + db());
    ASSERT_EQ(added.exitCode, 0) << added.err;
    const std::string id = added.out.substr(0, added.out.find('\n'));
    ASSERT_EQ(id.size(), 36u) << added.out;

    const ProgramRun listed = run("list --machine ' pumpe p-101 müller'" + db());
    EXPECT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_NE(listed.out.find(id + "  "), std::string::npos) << listed.out;
    EXPECT_NE(listed.out.find("  as-found  Out of tolerance  Pumpe P-101 Müller  (José Ñúñez)"),
              std::string::npos)
        << listed.out;

    ASSERT_EQ(run("export " + id + " -o " + quoted(path("back.qdl")) + db()).exitCode, 0);
    EXPECT_EQ(readText(path("back.qdl")), readText(job));

    // Pushed to another history twice: sent once.
    const struct {
        const char* out;
    } pushes[] = {{"1 sent, 0 already there\n"}, {"0 sent, 1 already there\n"}};
    for (const auto& p : pushes) {
        const ProgramRun pushed = run("push --to 'sqlite:" + path("plant.sqlite") + "'" + db());
        EXPECT_EQ(pushed.exitCode, 0) << pushed.err;
        EXPECT_EQ(pushed.out, p.out);
    }
}

TEST_F(HistoryCli, RefusalsSayWhyWithExitCode2) {
    ASSERT_EQ(runCommand(std::string("'") + CORVANE_CLI + "' new " + quoted(path("nameless.qdl"))).exitCode,
              0);
    const struct {
        std::string arguments;
        const char* says;
    } cases[] = {
        {"add " + quoted(path("nameless.qdl")) + " --stage as-found" + db(), "has no machine name"},
        {"add " + quoted(path("nameless.qdl")) + " --stage found" + db(), "needs --stage as-found"},
        {"show 00000000-0000-0000-0000-000000000000" + db(), "has no record"},
        {"list --db postgresql://tech:secret@localhost/plant", "holds a password"},
        {"list --db 'postgresql:///plant?host=" + path("nowhere") + "'", "cannot reach the database"},
        {"report P-1 -o " + quoted(path("r.pdf")) + db(), "has no as-found record of P-1"},
    };
    for (const auto& c : cases) {
        const ProgramRun r = run(c.arguments);
        EXPECT_EQ(r.exitCode, 2) << c.arguments;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.arguments << "\n" << r.err;
    }
}

}  // namespace
}  // namespace corvane

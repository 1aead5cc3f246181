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
        return runCommand("env -u CORVANE_HISTORY XDG_CONFIG_HOME=" + quoted("config") +
                          " XDG_DATA_HOME=" + quoted("data") + " '" + CORVANE_CLI + "' history " + arguments);
    }
    std::string db() const { return " --db " + quoted("h.sqlite"); }
};

TEST_F(HistoryCli, AStageGoesInAndComesBackAsTheSameFile) {
    const std::string job = (fs::path(CORVANE_FIXTURES) / "texts.qdl").string();
    const ProgramRun added = run("add " + quoted(job) + " --stage as-found" + db());
    ASSERT_EQ(added.exitCode, 0) << added.err;
    const std::string id = added.out.substr(0, added.out.find('\n'));
    ASSERT_EQ(id.size(), 36u) << added.out;

    const ProgramRun listed = run("list --machine ' pumpe p-101 müller'" + db());
    EXPECT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_TRUE(
        holds(listed.out, {id + "  ", "  as-found  Out of tolerance  Pumpe P-101 Müller  (José Ñúñez)"}));

    ASSERT_EQ(run("export " + id + " -o " + quoted("back.qdl") + db()).exitCode, 0);
    EXPECT_EQ(readText(path("back.qdl")), readText(job));

    // Pushed to another history twice: sent once.
    for (const char* sent : {"1 sent, 0 already there\n", "0 sent, 1 already there\n"})
        EXPECT_EQ(run("push --to 'sqlite:" + path("plant.sqlite") + "'" + db()), (ProgramRun{0, sent, ""}));
}

TEST_F(HistoryCli, RefusalsSayWhyWithExitCode2) {
    ASSERT_EQ(runCommand(std::string("'") + CORVANE_CLI + "' new " + quoted("nameless.qdl")).exitCode, 0);
    const struct {
        std::string arguments;
        const char* says;
    } cases[] = {
        {"add " + quoted("nameless.qdl") + " --stage as-found" + db(), "has no machine name"},
        {"add " + quoted("nameless.qdl") + " --stage found" + db(), "needs --stage as-found"},
        {"show 00000000-0000-0000-0000-000000000000" + db(), "has no record"},
        {"list --db postgresql://tech:secret@localhost/plant", "holds a password"},
        {"list --db 'postgresql:///plant?host=" + path("nowhere") + "'", "cannot reach the database"},
        {"report P-1 -o " + quoted("r.pdf") + db(), "has no as-found record of P-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ProgramRun r = run(c.arguments);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(holds(r.err, {c.says}));
    }
}

}  // namespace
}  // namespace corvane

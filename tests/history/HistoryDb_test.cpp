// The history on SQLite: what is recorded comes back byte for byte, machines are one whatever the
// case, an old history is upgraded in place and a newer one refused.

#include "history/HistoryDb.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "history/HistoryTestSupport.h"

namespace corvane {
namespace {

using historytest::stageOf;

HistoryLocation fileIn(const QTemporaryDir& dir, const QString& name = QStringLiteral("h.sqlite")) {
    return {.path = dir.filePath(name), .url = {}};
}

// Runs SQL on the file with a connection of its own, as another program would.
void runSql(const QString& path, const QStringList& statements) {
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        d.setDatabaseName(path);
        ASSERT_TRUE(d.open());
        QSqlQuery q(d);
        for (const QString& s : statements) ASSERT_TRUE(q.exec(s)) << s.toStdString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
}

TEST(HistoryDb, AStageComesBackByteForByteWithItsValues) {
    QTemporaryDir dir;
    historytest::expectAStageComesBack(fileIn(dir, QStringLiteral("new folder/history.sqlite")));
}

TEST(HistoryDb, MachinesAreOneWhateverTheCaseAndBlanks) {
    QTemporaryDir dir;
    QString error;
    auto db = HistoryDb::open(fileIn(dir), &error);
    ASSERT_TRUE(db);
    for (const StageRecord& r : {stageOf("P-101", JobStage::AsFound, "2025-01-10T08:00:00Z"),
                                 stageOf(" p-101 ", JobStage::AsLeft, "2025-01-10T11:00:00Z"),
                                 stageOf("P-101", JobStage::AsFound, "2025-07-02T08:00:00Z"),
                                 stageOf("Fan 7", JobStage::Intermediate, "2025-03-01T09:00:00Z")})
        ASSERT_TRUE(db->add(r, &error)) << error.toStdString();

    const auto machines = db->machines(&error);
    ASSERT_TRUE(machines);
    ASSERT_EQ(machines->size(), 2u);
    const MachineSummary& fan = (*machines)[0];
    EXPECT_EQ(fan.machine, QStringLiteral("Fan 7"));
    EXPECT_EQ(fan.jobs, 0);
    EXPECT_EQ(fan.lastFoundGrade, QString());
    const MachineSummary& pump = (*machines)[1];
    EXPECT_EQ(pump.jobs, 2);
    EXPECT_EQ(pump.last, QDateTime::fromString(QStringLiteral("2025-07-02T08:00:00Z"), Qt::ISODate));
    EXPECT_FALSE(pump.lastFoundGrade.isEmpty());
    EXPECT_FALSE(pump.lastLeftGrade.isEmpty());

    const auto pumps = db->records(QStringLiteral("P-101"), &error);
    ASSERT_EQ(pumps->size(), 3u);
    EXPECT_EQ((*pumps)[1].stage, JobStage::AsLeft);  // oldest first
    const auto latest = db->latest(QStringLiteral("p-101"), JobStage::AsFound, &error);
    ASSERT_TRUE(latest);
    EXPECT_EQ(latest->recordedAt, pump.last);
    EXPECT_FALSE(db->latest(QStringLiteral("Fan 7"), JobStage::AsLeft, &error));
    EXPECT_NE(error.indexOf(QStringLiteral("has no as-left record of Fan 7")), -1) << error.toStdString();
}

// Version 1 had no readings check and no index; its records stay and read with an empty check.
TEST(HistoryDb, AnOlderHistoryIsUpgradedInPlace) {
    QTemporaryDir dir;
    const HistoryLocation location = fileIn(dir);
    runSql(
        location.path,
        {"CREATE TABLE corvane_schema (version INTEGER NOT NULL)", "INSERT INTO corvane_schema VALUES (1)",
         "CREATE TABLE stage_record (id TEXT PRIMARY KEY, machine TEXT NOT NULL, machine_key TEXT NOT NULL, "
         "technician TEXT NOT NULL, recorded_at TEXT NOT NULL, stage TEXT NOT NULL, method INTEGER NOT NULL, "
         "rotation INTEGER NOT NULL, bracket_side INTEGER NOT NULL, growth_on INTEGER NOT NULL, "
         "tolerance_on INTEGER NOT NULL, autoscale INTEGER NOT NULL, rpm REAL NOT NULL, coupling TEXT NOT "
         "NULL, has_result INTEGER NOT NULL, grade TEXT NOT NULL, verdict_line TEXT NOT NULL, vertical_first "
         "REAL, vertical_second REAL, horizontal_first REAL, horizontal_second REAL, vertical_moves TEXT NOT "
         "NULL, horizontal_moves TEXT NOT NULL, project BLOB NOT NULL)",
         "INSERT INTO stage_record VALUES ('old-1', 'P-7', 'p-7', 'Bo', '2020-05-01T10:00:00.000Z', "
         "'as-found', "
         "1, 0, 1, 0, 0, 0, 1800, 'short', 1, 'Acceptable', 'Alignment: Acceptable at 1800 rpm (short "
         "coupling)', 1.5, 0.25, NULL, NULL, '1 -2.5', '0 0', x'0102')"});
    QString error;
    auto db = HistoryDb::open(location, &error);
    ASSERT_TRUE(db) << error.toStdString();
    const auto old = db->find(QStringLiteral("old-1"), &error);
    ASSERT_TRUE(old) << error.toStdString();
    EXPECT_EQ(old->project, QByteArray("\x01\x02", 2));
    EXPECT_EQ(old->readingsCheck, QString());
    EXPECT_EQ(old->view.bracketSide, 1);
    EXPECT_EQ(old->verticalSecond, 0.25);
    EXPECT_FALSE(old->horizontalFirst.has_value());
    EXPECT_EQ(old->verticalMoves, (std::vector<float>{1.0f, -2.5f}));
    EXPECT_TRUE(db->add(stageOf("P-7", JobStage::AsLeft, "2020-05-01T12:00:00Z"), &error))
        << error.toStdString();
    db.reset();
    runSql(location.path, {"SELECT readings_check FROM stage_record WHERE id = 'old-1'"});
}

TEST(HistoryDb, RefusesWhatItCannotUse) {
    QTemporaryDir dir;
    const HistoryLocation newer = fileIn(dir, QStringLiteral("newer.sqlite"));
    runSql(newer.path, {"CREATE TABLE corvane_schema (version INTEGER NOT NULL)",
                        "INSERT INTO corvane_schema VALUES (3)"});
    const HistoryLocation foreign = fileIn(dir, QStringLiteral("foreign.sqlite"));
    runSql(foreign.path, {"CREATE TABLE parts (name TEXT)"});
    const struct {
        const char* name;
        HistoryLocation location;
        const char* says;
    } cases[] = {
        {"a newer schema", newer, "was made by a newer Corvane (schema 3; this one knows up to 2)"},
        {"another program's database", foreign, "it is not a Corvane history"},
        {"a folder", {.path = dir.path(), .url = {}}, "is a folder, not a database file"},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(HistoryDb::open(c.location, &error)) << c.name;
        EXPECT_NE(error.indexOf(QLatin1String(c.says)), -1) << c.name << ": " << error.toStdString();
    }
}

TEST(HistoryLocation, ReadsWhatTheUserTypes) {
    using Kind = HistoryLocation::Kind;
    const struct {
        const char* typed;
        std::optional<Kind> kind;  // none: refused
        const char* shown;         // the path or URL, or part of the refusal
    } cases[] = {
        {"/srv/h.sqlite", Kind::Sqlite, "/srv/h.sqlite"},
        {"sqlite:/srv/x/../h.sqlite", Kind::Sqlite, "/srv/h.sqlite"},
        {"postgresql://corvane@db.plant/history?sslmode=require", Kind::Postgres,
         "postgresql://corvane@db.plant/history?sslmode=require"},
        {"postgresql://corvane:secret@db.plant/history", {}, "password file (~/.pgpass)"},
        {"postgres://db/h?password=secret", {}, "holds a password"},
        {"  ", {}, "no history database is named"},
        {"sqlite:", {}, "names no file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QString error;
        const auto l = parseHistoryLocation(QString::fromUtf8(c.typed), &error);
        EXPECT_EQ(l ? std::optional(l->kind) : std::nullopt, c.kind);
        const QString shown = l ? l->display() : error;
        EXPECT_TRUE(l ? shown == QLatin1String(c.shown) : shown.contains(QLatin1String(c.shown)))
            << shown.toStdString();
    }
}

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// The engine's worker threads must sleep while they wait for work: every program of the project
// starts itself again with the passive wait policy unless the user chose a policy. The OpenMP
// runtime prints its settings at start-up when OMP_DISPLAY_ENV is "verbose", so a child run of
// this very test program shows what the runtime really uses. The spin count is the telling
// value: the runtime names an unset policy "PASSIVE" too, but then spins 300000 times first.

#include <gtest/gtest.h>
#include <omp.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

QString spinCountOfChild(const QString& presetPolicy) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("OMP_WAIT_POLICY"));
    env.remove(QStringLiteral("GOMP_SPINCOUNT"));
    if (!presetPolicy.isEmpty()) env.insert(QStringLiteral("OMP_WAIT_POLICY"), presetPolicy);
    env.insert(QStringLiteral("OMP_DISPLAY_ENV"), QStringLiteral("verbose"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_list_tests"), QStringLiteral("--gtest_filter=none")});
    if (!child.waitForFinished(60000)) return QStringLiteral("(no exit)");
    const QString report =
        QString::fromLocal8Bit(child.readAllStandardError() + child.readAllStandardOutput());
    // The image that starts first prints its settings too, before it starts itself again.
    const int at = report.lastIndexOf(QStringLiteral("GOMP_SPINCOUNT = '"));
    if (at < 0) return QStringLiteral("(not shown)");
    const int start = at + int(qstrlen("GOMP_SPINCOUNT = '"));
    return report.mid(start, report.indexOf(QLatin1Char('\''), start) - start);
}

}  // namespace

TEST(OpenMpWaitPolicy, WorkersSleepUnlessTheUserChoseAPolicy) {
    // Keeps the runtime linked into this program even if no other test used it.
    ASSERT_GE(omp_get_max_threads(), 1);
    EXPECT_EQ(spinCountOfChild(QString()), QStringLiteral("0"));
    const QString chosen = spinCountOfChild(QStringLiteral("active"));
    EXPECT_NE(chosen, QStringLiteral("0"));
    EXPECT_NE(chosen, QStringLiteral("(not shown)"));
}

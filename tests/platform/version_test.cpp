#include <gtest/gtest.h>

#include <QRegularExpression>

#include "platform/version.h"

TEST(ProgramVersion, IsFourNumbersJoinedByPoints) {
    const QString version = platform::programVersionText();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$")).match(version).hasMatch())
        << version.toStdString();
}

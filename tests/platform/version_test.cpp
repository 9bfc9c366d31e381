/*
 * Checks that the version text is four dot-separated numbers and that the product and company
 * names used for the settings store are fixed.
 */
#include "platform/version.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

TEST(ProgramVersion, IsFourNumbersJoinedByPoints) {
    const QString version = platform::programVersionText();
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$")).match(version).hasMatch())
        << version.toStdString();
}

TEST(ProgramIdentity, NamesTheSettingsStore) {
    EXPECT_EQ(platform::getProductName(), QStringLiteral("VELTA Vudodad"));
    EXPECT_EQ(platform::getCompanyName(), QStringLiteral("Talmer"));
}

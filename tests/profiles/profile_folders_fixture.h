#pragma once

// A test fixture that points the application's profile folders at a fresh temporary model
// folder and recent folder, and puts them back afterwards.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <string>

#include "profiles/app_globals.h"
#include "tests/common/test_support.h"

class ProfileFoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        saved_ = appGlobals;
        QDir(dir_.path()).mkpath(QStringLiteral("model"));
        appGlobals.modelProfileFolder = dir_.filePath(QStringLiteral("model")) + QLatin1Char('/');
        appGlobals.recentProfileFolder = dir_.filePath(QStringLiteral("recent")) + QLatin1Char('/');
    }
    void TearDown() override { appGlobals = saved_; }

    QString modelFile(const QString& name) const { return appGlobals.modelProfileFolder + name; }
    QString recentFile(const QString& name) const { return appGlobals.recentProfileFolder + name; }
    QString tempFile(const QString& name) const { return dir_.filePath(name); }

    // Writes a text file into the model folder (or anywhere with a full path).
    void writeModelFile(const QString& name, const QByteArray& text) {
        ASSERT_TRUE(testsupport::writeAll(modelFile(name), text)) << name.toStdString();
    }
    void writeRecentFile(const QString& name, const QByteArray& text) {
        QDir().mkpath(appGlobals.recentProfileFolder);
        ASSERT_TRUE(testsupport::writeAll(recentFile(name), text)) << name.toStdString();
    }

    QTemporaryDir dir_;
    AppGlobals saved_;
};

// Runs f and returns what it wrote to standard output.
template <class F>
std::string capturedStdout(F f) {
    ::testing::internal::CaptureStdout();
    f();
    return ::testing::internal::GetCapturedStdout();
}

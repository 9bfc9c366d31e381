// The interface images are compiled into the widgets library and reachable under
// ":/tavinP/Resources/" once registered.

#include "widgets/widget_resources.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

TEST(WidgetResources, EveryInterfaceImageIsRegisteredAtItsSize) {
    initWidgetResources();
    initWidgetResources();  // a second call does no harm
    const struct {
        const char* name;
        QSize size;
    } images[] = {
        {"msg_info", {40, 40}},    {"msg_alert", {40, 40}},    {"msg_error", {40, 40}},
        {"msg_confirm", {40, 40}}, {"cancel_white", {24, 24}}, {"logo", {64, 64}},
    };
    for (const auto& image : images) {
        const QImage loaded(QStringLiteral(":/tavinP/Resources/%1.png").arg(image.name));
        EXPECT_FALSE(loaded.isNull()) << image.name;
        EXPECT_EQ(loaded.size(), image.size) << image.name;
        EXPECT_TRUE(loaded.hasAlphaChannel()) << image.name;
    }
}

}  // namespace

#pragma once

// The style options widgets paint themselves with. Their initStyleOption is protected, so a test
// that measures what the style draws reaches it through a subclass.

#include <QGroupBox>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

namespace testsupport {

struct GroupBoxOption : QGroupBox {
    static QStyleOptionGroupBox of(const QGroupBox& box) {
        QStyleOptionGroupBox option;
        const auto init = &GroupBoxOption::initStyleOption;
        (box.*init)(&option);
        return option;
    }
};

struct PushButtonOption : QPushButton {
    static QStyleOptionButton of(const QPushButton& button) {
        QStyleOptionButton option;
        const auto init = &PushButtonOption::initStyleOption;
        (button.*init)(&option);
        return option;
    }
};

}  // namespace testsupport

#pragma once

// Opens the maker's FAQ page in the desktop browser. Lives for one faqOpen call.

#include <QObject>

class webControl : public QObject {
    Q_OBJECT

public slots:
    // The FAQ page of the edition company (machine profile `company`): the maker's page with
    // the user's language, or the partner edition's page as it is. While the page's host is not
    // configured it opens nothing and tells the user so.
    void faqOpen(int company = 0);
};

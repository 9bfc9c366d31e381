// The addresses of the maker's web pages from the deployment settings, the language code they
// carry, and the browser seam that every page goes through.

#include "widgets/web_addresses.h"

#include <gtest/gtest.h>

#include <QUrl>
#include <vector>

#include "tests/widgets/widget_test_support.h"
#include "widgets/browser.h"
#include "widgets/deployment_settings.h"
#include "widgets/settings_store.h"

namespace {

const char* const kKeys[] = {"deployment/webServiceUrl",    "deployment/printerSiteUrl",
                             "deployment/corporateSiteUrl", "deployment/partnerFaqUrl",
                             "deployment/partnerHomeUrl",   "lang"};

class WebAddresses : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* key : kKeys) settings::remove(QString::fromLatin1(key));
    }
    void TearDown() override { SetUp(); }

    void configureAll() {
        settings::write("deployment/webServiceUrl", "http://127.0.0.1:8101");
        settings::write("deployment/printerSiteUrl", "http://127.0.0.2:8102/");
        settings::write("deployment/corporateSiteUrl", "127.0.0.3");
        settings::write("deployment/partnerFaqUrl", "https://127.0.0.4/help?page=faq");
        settings::write("deployment/partnerHomeUrl", "https://127.0.0.5/home");
    }
};

TEST_F(WebAddresses, WithoutConfiguredHostsEveryAddressIsEmptyAndNothingOpens) {
    settings::write("lang", "de");
    EXPECT_EQ(getVersionCheckUrl(), QString());
    EXPECT_EQ(getDownloadUrl(), QString());
    for (int company : {0, 1, kPartnerCompany}) {
        EXPECT_EQ(getFaqUrl(company), QString()) << company;
        EXPECT_EQ(getHomePageUrl(company), QString()) << company;
    }
    // The language code alone must not turn into an address.
    EXPECT_EQ(withLanguageCode(getDownloadUrl()), QString());

    std::vector<QUrl> opened;
    SystemBrowser::ScopedHook hook([&opened](const QUrl& url) { opened.push_back(url); });
    EXPECT_FALSE(SystemBrowser::openUrl(QUrl(withLanguageCode(getDownloadUrl()))));
    EXPECT_FALSE(SystemBrowser::openUrl(QUrl(QStringLiteral("de"))));
    EXPECT_TRUE(opened.empty());
}

TEST_F(WebAddresses, PagesOfTheMakerAndOfThePartnerEdition) {
    configureAll();
    settings::write("lang", "de");
    EXPECT_EQ(getVersionCheckUrl(), "http://127.0.0.1:8101/checkVudodadVersion?type=");
    EXPECT_EQ(getDownloadUrl(), "http://127.0.0.2:8102/Downloads?tavin_lang=");
    EXPECT_EQ(withLanguageCode(getDownloadUrl()), "http://127.0.0.2:8102/Downloads?tavin_lang=de");
    EXPECT_EQ(getFaqUrl(0), "http://127.0.0.2:8102/FAQs?tavin_lang=");
    EXPECT_EQ(getFaqUrl(1), "http://127.0.0.2:8102/FAQs?tavin_lang=");
    // The partner's pages are complete addresses and ignore the language.
    EXPECT_EQ(getFaqUrl(kPartnerCompany), "https://127.0.0.4/help?page=faq");
    EXPECT_EQ(getHomePageUrl(kPartnerCompany), "https://127.0.0.5/home");
    settings::write("lang", "ko");
    EXPECT_EQ(getHomePageUrl(kPartnerCompany), "https://127.0.0.5/home");
    // Korean users get the corporate site (a host without scheme is reached over https).
    EXPECT_EQ(getHomePageUrl(0), "https://127.0.0.3/");
    settings::write("lang", "en");
    EXPECT_EQ(getHomePageUrl(0), "http://127.0.0.2:8102/");
    settings::remove("lang");
    EXPECT_EQ(getHomePageUrl(0), "http://127.0.0.2:8102/");
    EXPECT_EQ(withLanguageCode(getFaqUrl(0)), "http://127.0.0.2:8102/FAQs?tavin_lang=");
}

TEST_F(WebAddresses, OnlyAShortLetterCodeIsPassedAsTheLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"de", "de"},  {"ko", "ko"},    {"zh", "zh"},   {"fil", "fil"},
        {"", ""},      {"deutsch", ""}, {"de&x=1", ""}, {"de#top", ""},
        {"../de", ""}, {"d e", ""},     {"de\n", ""},   {"\xc3\xa4\xc3\xb6", ""},
        {"12", ""},
    };
    for (const auto& c : cases) {
        settings::write("lang", QString::fromUtf8(c.first));
        EXPECT_EQ(languageCodeForUrl(), QString::fromLatin1(c.second)) << c.first;
    }
    settings::remove("lang");
    EXPECT_EQ(languageCodeForUrl(), QString());
}

TEST_F(WebAddresses, AddressesOfTheWrongFormAreDroppedWithALogLineThatHidesThem) {
    const std::pair<const char*, const char*> cases[] = {
        {"ftp://127.0.0.1", ""},
        {"http://", ""},
        {"http://admin:secret@127.0.0.1", ""},
        {"http://127.0.0.1/?q=1", ""},
        {"http://127.0.0.1/#top", ""},
        {"file:///etc/passwd", ""},
        {"  https://127.0.0.1:8443/site/  ", "https://127.0.0.1:8443/site"},
        {"HTTP://127.0.0.1", "http://127.0.0.1"},
    };
    for (const auto& c : cases) {
        widgettest::LogWatch log;
        settings::write("deployment/printerSiteUrl", QString::fromLatin1(c.first));
        EXPECT_EQ(webServiceConfig().printerSite, QString::fromLatin1(c.second)) << c.first;
        const QString logged = log.lines().join('\n');
        if (*c.second == '\0') {
            EXPECT_TRUE(logged.contains("deployment/printerSiteUrl")) << c.first;
        }
        EXPECT_FALSE(logged.contains("secret")) << c.first;
    }
    // A complete page address may carry a query, never a password.
    settings::write("deployment/partnerFaqUrl", "https://127.0.0.1/faq?lang=en");
    EXPECT_EQ(webServiceConfig().partnerFaq, "https://127.0.0.1/faq?lang=en");
    settings::write("deployment/partnerFaqUrl", "https://user:pw@127.0.0.1/faq");
    EXPECT_EQ(webServiceConfig().partnerFaq, QString());
}

TEST(SystemBrowser, PassesWebAddressesToTheHookAndRefusesEverythingElse) {
    std::vector<QUrl> opened;
    {
        SystemBrowser::ScopedHook hook([&opened](const QUrl& url) { opened.push_back(url); });
        EXPECT_TRUE(SystemBrowser::openUrl(QUrl("http://127.0.0.1:8080/Downloads?tavin_lang=de")));
        EXPECT_TRUE(SystemBrowser::openUrl(QUrl("https://127.0.0.1/")));
        for (const char* refused : {"", "file:///etc/passwd", "javascript:alert(1)",
                                    "mailto:a@127.0.0.1", "de", "http:///path"}) {
            EXPECT_FALSE(SystemBrowser::openUrl(QUrl(QString::fromLatin1(refused)))) << refused;
        }
        {
            // A nested hook takes over and gives the outer one back at its end.
            std::vector<QUrl> inner;
            SystemBrowser::ScopedHook nested([&inner](const QUrl& url) { inner.push_back(url); });
            SystemBrowser::openUrl(QUrl("http://127.0.0.1/inner"));
            ASSERT_EQ(inner.size(), 1u);
        }
        SystemBrowser::openUrl(QUrl("http://127.0.0.1/outer"));
    }
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0].toString(), "http://127.0.0.1:8080/Downloads?tavin_lang=de");
    EXPECT_EQ(opened[1].toString(), "https://127.0.0.1/");
    EXPECT_EQ(opened[2].toString(), "http://127.0.0.1/outer");
}

}  // namespace

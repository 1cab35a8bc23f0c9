#include "SendEmail.h"

#include "MailProgram.h"

#include "LogTestSupport.h"
#include "QtTestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <stdexcept>

using namespace dravenholm;
using dravenholm::platform::BoxKind;
using dravenholm::platform::MailRunResult;
using dravenholm::platform::ScopedMailRunner;

namespace {

// Quotes, command substitution, pipes and runs of CR and LF. Any shell that read this text would
// create /tmp/pwned, which the first test checks is absent.
const QString Awkward =
    "\r\r1 \"quoted\" 'single'; echo $(touch /tmp/pwned) `id` & | > x\r\n$HOME\\n\r\nlast\r\n";

// An empty "to" adds no entry, so the expected arguments carry only subject and body.
MailParameters logMail(const QString& body) {
    MailParameters list;
    list.SetValue(u"to", u"");
    list.SetValue(u"subject", u"DRAVENHOLM - Results Log");
    list.SetValue(u"body", body.toStdU16String());
    return list;
}

} // namespace

TEST(SendEmail, HandsEveryTextOverUnchangedAsArguments) {
    testsupport::BoxGuard boxes;
    StandInMailHelper helper(0);
    EXPECT_EQ(SendEmail(nullptr, logMail(Awkward)), 0u);
    EXPECT_EQ(helper.arguments(),
              QStringList({"--utf8", "--subject", "DRAVENHOLM - Results Log", "--body", Awkward}));
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_FALSE(QFile::exists("/tmp/pwned"));
}

TEST(SendEmail, NoMailProgramGivesTheErrorBoxAndZero) {
    struct Case {
        const char* name;
        int exitCode;
        bool present;
        std::uint32_t result;
    };
    // The expected result is 0 for a missing helper and for exit code 3, but 4 for exit code 4.
    // Each case must still show exactly one error box.
    const Case cases[] = {
        {"no helper at all", 0, false, 0u},
        {"the helper found no mail program", 3, true, 0u},
        {"the mail program failed to take it", 4, true, 4u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::BoxGuard boxes;
        boxes.expect();
        StandInMailHelper helper(c.exitCode, c.present);
        EXPECT_EQ(SendEmail(nullptr, logMail("x")), c.result);
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].kind, BoxKind::Error);
        EXPECT_EQ(boxes.shown()[0].title, "Error");
        EXPECT_EQ(boxes.shown()[0].text, "Error while trying to send email");
    }
}

TEST(SendEmail, WindowsAreDisabledDuringTheHandOverAndEnabledAgainInEveryCase) {
    QWidget shown;
    shown.show();
    QWidget alreadyDisabled;
    alreadyDisabled.setEnabled(false);
    alreadyDisabled.show();
    QWidget hidden;

    bool disabledDuring = false;
    {
        ScopedMailRunner runner([&](const QString& program, const QStringList&) {
            EXPECT_EQ(program, "xdg-email");
            disabledDuring = !shown.isEnabled();
            return MailRunResult{true, false, 0};
        });
        EXPECT_EQ(SendEmail(&shown, logMail("x")), 0u);
    }
    EXPECT_TRUE(disabledDuring);
    EXPECT_TRUE(shown.isEnabled());
    EXPECT_FALSE(alreadyDisabled.isEnabled()); // only the windows it disabled come back
    // Never shown, so it was never disabled and is left as it was.
    EXPECT_TRUE(hidden.isEnabled());

    // A throwing runner checks that windows are enabled again even when the hand-over ends in an
    // exception.
    ScopedMailRunner failing([&](const QString&, const QStringList&) -> MailRunResult {
        throw std::runtime_error("helper broke");
    });
    EXPECT_THROW(SendEmail(&shown, logMail("x")), std::runtime_error);
    EXPECT_TRUE(shown.isEnabled());
}

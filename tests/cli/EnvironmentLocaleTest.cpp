// The command line reads the user's locale without Qt: every name it can meet must give what
// Qt's locale data gives, and the environment must be read as the window program reads it.
#include "EnvironmentLocale.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QProcess>
#include <QStringList>

#include <cstdio>
#include <map>
#include <string>

namespace {

using dravenholm::cli::LocaleNumbers;
using dravenholm::cli::LocaleNumbersOfName;

// The first UTF-16 unit of a separator, or 0 when Qt gives an empty string.
char16_t firstUnit(const QString& text) {
    return text.isEmpty() ? char16_t(0) : char16_t(text.at(0).unicode());
}

// Qt's reading, used as the reference: decimal point, group separator, and englishUS, which is
// true only when the language is English and the territory is the United States.
LocaleNumbers qtNumbers(const QString& name) {
    const QLocale locale(name);
    return {firstUnit(locale.decimalPoint()), firstUnit(locale.groupSeparator()),
            locale.language() == QLocale::English && locale.territory() == QLocale::UnitedStates};
}

// On a mismatch, both triples are printed, the separators in hexadecimal.
void expectSame(const QString& name) {
    const LocaleNumbers ours = LocaleNumbersOfName(name.toStdString());
    const LocaleNumbers qt = qtNumbers(name);
    EXPECT_TRUE(ours == qt) << name.toStdString() << ": " << std::hex << unsigned(ours.decimal)
                            << " " << unsigned(ours.group) << " " << ours.englishUS
                            << " where Qt gives " << unsigned(qt.decimal) << " "
                            << unsigned(qt.group) << " " << qt.englishUS;
}

// Only agreement with Qt is tested, never a particular result, so a name Qt reads oddly must be
// read the same way.
TEST(EnvironmentLocale, EveryNameReadsAsQtReadsIt) {
    // Every language with every territory, as the environment spells them.
    for (int l = QLocale::C + 1; l <= QLocale::LastLanguage; ++l) {
        const QString language = QLocale::languageToCode(QLocale::Language(l));
        // Some language values have no code and are skipped.
        if (language.isEmpty())
            continue;
        expectSame(language);
        for (int t = QLocale::AnyTerritory + 1; t <= QLocale::LastTerritory; ++t) {
            const QString territory = QLocale::territoryToCode(QLocale::Territory(t));
            if (!territory.isEmpty())
                expectSame(language + u'_' + territory + QStringLiteral(".UTF-8"));
        }
        // Upper-case language, a hyphen, a lower-case territory and a modifier, all in one name.
        expectSame(language.toUpper() + QStringLiteral("-us@euro"));
    }
    // Every locale with data of its own, with its script.
    for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                          QLocale::AnyTerritory)) {
        const QString language = QLocale::languageToCode(locale.language());
        const QString script = QLocale::scriptToCode(locale.script());
        const QString territory = QLocale::territoryToCode(locale.territory());
        // Each locale Qt has data for is written three ways: underscores with the script, a hyphen
        // with the script, and a modifier.
        expectSame(language + u'_' + script + u'_' + territory);
        expectSame(language + u'-' + script);
        expectSame(language + u'_' + territory + QStringLiteral("@latin"));
    }
    // What is not a locale name reads as the C locale, as in Qt.
    for (const char* odd : {"",
                            "C",
                            "POSIX",
                            "C.UTF-8",
                            "c",
                            "xx_YY",
                            "d",
                            "english",
                            "123",
                            "en__US",
                            "_US",
                            "de_DE_extra",
                            "de_DE@",
                            "de.UTF-8",
                            "zh_Hant",
                            "zh-Hans-CN",
                            "sr_RS@latin",
                            "uz_UZ@cyrillic",
                            "en_US.ISO-8859-1",
                            "de_ZZ",
                            "en_001",
                            "es_419",
                            "de-1996",
                            "en_US_POSIX",
                            "fr_CA.utf8",
                            "nb_NO",
                            "no_NO",
                            "iw_IL",
                            "tl_PH",
                            " de_DE",
                            "de_DE ",
                            "ÿ"})
        expectSame(QString::fromUtf8(odd));
}

// The window program's reading of the same environment, from a process of its own (Qt reads
// the system locale once a process).
std::string windowReading(const std::map<std::string, std::string>& environment) {
    // A default QProcessEnvironment is empty, so the probe sees only the given variables and
    // nothing from the test's own environment.
    QProcess probe;
    QProcessEnvironment variables;
    for (const auto& [name, value] : environment)
        variables.insert(QString::fromStdString(name), QString::fromStdString(value));
    probe.setProcessEnvironment(variables);
    probe.start(QStringLiteral(DRAVENHOLM_LOCALE_PROBE), {});
    EXPECT_TRUE(probe.waitForFinished(20000));
    // trimmed() drops the probe's newline so the text compares with ourReading's.
    return probe.readAllStandardOutput().trimmed().toStdString();
}

std::string ourReading(const std::map<std::string, std::string>& environment) {
    const dravenholm::cli::EnvironmentLocale locale =
        dravenholm::cli::ReadEnvironmentLocale([&environment](const char* name) -> const char* {
            const auto found = environment.find(name);
            return found == environment.end() ? nullptr : found->second.c_str();
        });
    char text[32];
    // The same format as the probe's printf, so the two strings compare directly.
    std::snprintf(text, sizeof text, "%04x %04x %d", unsigned(locale.numbers.decimalSeparator),
                  unsigned(locale.numbers.thousandsSeparator), locale.englishUS ? 1 : 0);
    return text;
}

TEST(EnvironmentLocale, TheEnvironmentIsReadAsTheWindowReadsIt) {
    // Cases mix LC_ALL, LC_NUMERIC, LC_MESSAGES, LANG and LANGUAGE, including an empty
    // environment, an empty LC_ALL and a LANGUAGE list, to cover which variable wins.
    const std::map<std::string, std::string> cases[] = {
        {},
        {{"LANG", "de_DE.UTF-8"}},
        {{"LANG", "en_US.UTF-8"}},
        {{"LANG", "en_GB.UTF-8"}, {"LANGUAGE", "en_US"}},
        {{"LANG", "en_GB.UTF-8"}, {"LANGUAGE", "en"}},
        {{"LANG", "en_GB.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}},
        {{"LANG", "en_US.UTF-8"}, {"LC_NUMERIC", "de_DE.UTF-8"}},
        {{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "C"}},
        {{"LANG", "C"}, {"LANGUAGE", "en_US"}},
        {{"LANG", "C.UTF-8"}, {"LANGUAGE", "en_US"}},
        {{"LANG", "POSIX"}, {"LANGUAGE", "en_US"}},
        {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en"}},
        {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", ":en_US"}},
        {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "de:en"}},
        {{"LANG", "en_US"}, {"LANGUAGE", "xx"}},
        {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "en_GB"}},
        {{"LC_MESSAGES", "en_US"}, {"LANG", "de_DE"}, {"LANGUAGE", "de"}},
        {{"LC_ALL", "fr_FR.UTF-8"}, {"LANG", "en_US.UTF-8"}},
        {{"LC_ALL", ""}, {"LC_NUMERIC", "fr_CH.UTF-8"}, {"LANG", "en_US.UTF-8"}},
        {{"LANG", "en"}},
        {{"LANG", "uz_UZ@cyrillic"}},
        {{"LANG", "EN_us"}},
        {{"LANGUAGE", "en_US"}},
    };
    for (const auto& environment : cases) {
        std::string described;
        // Names the environment of a failing case.
        for (const auto& [name, value] : environment)
            described += name + "=" + value + " ";
        EXPECT_EQ(ourReading(environment), windowReading(environment)) << described;
    }
}

} // namespace

// Writes the table of locale names and their number formats that the command line reads
// without loading Qt: for each name Qt's locale data knows, the decimal and group separators
// QLocale gives it, and whether it is English (United States). A name with a territory or a
// script is listed only where it differs from the name it falls back to, so the table stays
// small; the command line looks a name up the same way.
//   dravenholm_localetable OUTPUT
#include <QFile>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

namespace {

struct Numbers {
    char16_t decimal = u'.';
    char16_t group = u',';
    bool englishUS = false;
    bool operator==(const Numbers&) const = default;
};

char16_t firstUnit(const QString& text) {
    return text.isEmpty() ? char16_t(0) : char16_t(text.at(0).unicode());
}

Numbers numbersOf(const QLocale& locale) {
    return {firstUnit(locale.decimalPoint()), firstUnit(locale.groupSeparator()),
            locale.language() == QLocale::English && locale.territory() == QLocale::UnitedStates};
}

constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyz";

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: dravenholm_localetable OUTPUT\n", stderr);
        return 2;
    }
    std::map<std::string, Numbers> table;
    std::map<std::string, Numbers> languages;
    // Every code Qt reads as a language, its own and the older ones it still takes ("no",
    // "iw"), two or three letters.
    QStringList codes;
    for (const char first : letters)
        for (const char second : letters) {
            codes << QString::fromLatin1(std::string{first, second});
            for (const char third : letters)
                codes << QString::fromLatin1(std::string{first, second, third});
        }
    for (const QString& code : codes) {
        const QLocale locale(code);
        if (locale.language() == QLocale::C)
            continue;
        // Every known language is listed: a name the table lacks reads as the C locale.
        const Numbers numbers = numbersOf(locale);
        languages[code.toStdString()] = numbers;
        table[code.toStdString()] = numbers;
        for (int t = QLocale::AnyTerritory + 1; t <= QLocale::LastTerritory; ++t) {
            const QString territory = QLocale::territoryToCode(QLocale::Territory(t));
            if (territory.isEmpty())
                continue;
            const Numbers withTerritory = numbersOf(QLocale(code + u'_' + territory));
            if (!(withTerritory == numbers))
                table[(code + u'_' + territory).toStdString()] = withTerritory;
        }
    }
    // Scripts: only the locales with data of their own, with and without the territory.
    auto fallback = [&](const std::string& language, const std::string& territory) {
        if (const auto found = table.find(language + "_" + territory); found != table.end())
            return found->second;
        return languages.at(language);
    };
    const auto all =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    for (const QLocale& locale : all) {
        const std::string language = QLocale::languageToCode(locale.language()).toStdString();
        const std::string script = QLocale::scriptToCode(locale.script()).toStdString();
        const std::string territory = QLocale::territoryToCode(locale.territory()).toStdString();
        if (language.empty() || script.empty() || !languages.count(language))
            continue;
        for (const std::string& name :
             {language + "_" + script, language + "_" + script + "_" + territory}) {
            const Numbers numbers = numbersOf(QLocale(QString::fromStdString(name)));
            const bool hasTerritory = name.size() > language.size() + 1 + script.size();
            const Numbers without =
                hasTerritory ? fallback(language, territory) : languages.at(language);
            if (!(numbers == without))
                table[name] = numbers;
        }
    }

    std::string text = "// Made by dravenholm_localetable from Qt " QT_VERSION_STR
                       "'s locale data; do not edit.\n";
    for (const auto& [name, numbers] : table) {
        char line[96];
        std::snprintf(line, sizeof line, "{\"%s\", 0x%04X, 0x%04X, %s},\n", name.c_str(),
                      unsigned(numbers.decimal), unsigned(numbers.group),
                      numbers.englishUS ? "true" : "false");
        text += line;
    }
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        out.write(text.data(), qint64(text.size())) != qint64(text.size())) {
        std::fprintf(stderr, "dravenholm_localetable: cannot write %s\n", argv[1]);
        return 1;
    }
    std::fprintf(stderr, "%zu names\n", table.size());
    return 0;
}

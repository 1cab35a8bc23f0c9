// The command line run as a process, as a script runs it: without a display, from a copy of the
// program in a temporary folder, so that any file it wrote beside itself would show.
#include "CommandLine.h"
#include "DisplayFreeEnvironment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <set>

namespace {

// One run's result: status is the exit code after a normal exit and -1 after a crash (see start),
// and out and err are the two streams decoded as UTF-8.
struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

// Each test gets a fresh temporary folder holding a copy of the program and the home, config and
// runtime folders. run and runShell both go through start with the same environment, so files()
// can compare the folder before and after.
class CommandLineProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        // If QTemporaryDir could not create its folder, the test stops here rather than copying
        // into an empty path.
        ASSERT_TRUE(folder_.isValid());
        program_ = folder_.filePath(QStringLiteral("dravenholm"));
        // The copy sits in folder_, so any file the program writes beside its own executable lands
        // under folder_, where files() sees it.
        ASSERT_TRUE(QFile::copy(QStringLiteral(DRAVENHOLM_PROGRAM), program_));
        // These three folders become HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR in start(), which
        // keeps every per-user location inside folder_.
        for (const char* sub : {"home", "config", "runtime"})
            ASSERT_TRUE(QDir(folder_.path()).mkdir(QString::fromLatin1(sub)));
        // The runtime folder gets owner-only read, write and execute (0700), the mode a runtime
        // directory is expected to have.
        QFile::setPermissions(folder_.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Runs the program with no display of any kind, in the given locale.
    Outcome run(const QStringList& arguments, const QByteArray& input = {},
                const QString& locale = QStringLiteral("en_GB.UTF-8")) const {
        // The default locale en_GB.UTF-8 gives "." as the decimal point and "," as the group
        // separator, which the expected outputs below assume, e.g. "1,234,567.89".
        return start(program_, arguments, input, locale);
    }

    // Runs a shell script in the same surroundings, with the program as $0.
    Outcome runShell(const QString& script) const {
        // With sh -c, the argument after the script becomes $0, so a script runs the copied
        // program as "$0". This allows redirections QProcess cannot express, such as standard
        // input from a folder or a pipe into head.
        return start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, program_}, {},
                     QStringLiteral("en_GB.UTF-8"));
    }

    // Shared by run and runShell: environment, working directory (so relative files like in.txt
    // land in folder_), input and timeouts are the same for both.
    Outcome start(const QString& executable, const QStringList& arguments, const QByteArray& input,
                  const QString& locale) const {
        QProcess process;
        QProcessEnvironment environment = dravenholm::testsupport::DisplayFreeEnvironment(
            locale, folder_.filePath(QStringLiteral("home")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           folder_.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                           folder_.filePath(QStringLiteral("runtime")));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder_.path());
        process.start(executable, arguments);
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. On failure the test goes on with whatever was read.
        EXPECT_TRUE(process.waitForStarted(5000));
        // All input is written before waiting, then the write channel is closed so a reader of
        // standard input sees end of file. With empty input this still happens, and "--convert -"
        // ends at once.
        process.write(input);
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished(20000));
        Outcome result;
        // A process killed by a signal reports -1, so it can never pass as status 0.
        result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        // Output is decoded as UTF-8 whatever the locale, since expectations such as "°Celsius"
        // are compared as QStrings.
        result.out = QString::fromUtf8(process.readAllStandardOutput());
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }

    // Every file under the temporary folder.
    std::set<QString> files() const {
        std::set<QString> found;
        QDirIterator it(folder_.path(), QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            found.insert(QDir(folder_.path()).relativeFilePath(it.next()));
        return found;
    }

    // Removed with everything under it when the fixture is destroyed, so tests never see each
    // other's files.
    QTemporaryDir folder_;
    QString program_;
};

// One argument list and the exact text expected on standard output.
struct Single {
    QStringList arguments;
    const char* out;
};

// Defaults shown: six decimals, e.g. 350 °F gives (350 − 32) × 5/9 = 176.666667. Both "--option
// value" and "--option=value" are accepted. "2,5 ft" has one digit after the comma, not three, so
// the comma is a decimal point: 2.5 ft = 76.2 cm.
TEST_F(CommandLineProcessTest, OneQueryWritesTheResultAsTheWindowShowsIt) {
    const Single cases[] = {
        {{"--convert", "350 °F to °C"}, "176.666667\n"},
        {{"--convert", "75 W MW", "--decimals", "8"}, "0.00007500\n"},
        {{"--convert=100 km/h in mph", "--decimals=3"}, "62.137\n"},
        {{"--decimals", "2", "--convert", "1234567.891 m to m", "--format", "number"},
         "1,234,567.89\n"},
        {{"--convert", "1 m to mm", "--format", "scientific"}, "1.00000000000000E+0003\n"},
        {{"--convert", "-40 °C to °F", "--decimals", "0"}, "-40\n"},
        {{"--convert", "2,5 ft in cm"}, "76.200000\n"},
        {{"--convert", "1 liter to gallon USA", "--spelling", "usa"}, "0.264172\n"},
    };
    for (const Single& c : cases) {
        const Outcome r = run(c.arguments);
        // The joined arguments name the failing case, and stderr is printed with it.
        EXPECT_EQ(r.status, 0) << c.arguments.join(' ').toStdString() << r.err.toStdString();
        EXPECT_EQ(r.out.toStdString(), c.out) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    }
}

// Units as engineers write them: SI prefixes, values in parts, fractions, results split into
// units; one query or a batch.
TEST_F(CommandLineProcessTest, PrefixesPartsAndFractions) {
    const struct {
        QStringList arguments;
        const char* out;
    } cases[] = {
        {{"--convert", "1 MPa to psi"}, "145.037738\n"},
        {{"--convert", "1 kWh to MJ", "--decimals", "1"}, "3.6\n"},
        {{"--convert", "5 ft 3 in to cm", "--decimals", "2"}, "160.02\n"},
        {{"--convert", "160.02 cm to ft in"}, "5 ft 3.000000 in\n"},
        {{"--convert", "1.75 m to ft in", "--fraction", "8"}, "5 ft 8 7/8 in\n"},
        {{"--convert", "7.5 in to in", "--fraction=16"}, "7 1/2 in\n"},
        {{"--convert", "5′ 3½″ to ft in", "--fraction", "4"}, "5 ft 3 1/2 in\n"},
        {{"--convert", "0.6 W/(m·K) to Btu/(h·ft·°F)"}, "0.346674\n"},
        {{"--convert", "5 l/100km to mpg USA", "--decimals", "3"}, "47.043\n"},
        {{"--convert", "1.5E-3 kg to g"}, "1.500000\n"},
    };
    // Each case checks status 0 and the exact output; stderr is not checked here.
    for (const auto& c : cases) {
        const Outcome r = run(c.arguments);
        EXPECT_EQ(r.status, 0) << c.arguments.join(' ').toStdString() << r.err.toStdString();
        EXPECT_EQ(r.out.toStdString(), c.out) << c.arguments.join(' ').toStdString();
    }
    const Outcome batch = run({"--convert", "-", "--fraction", "16"},
                              "1 in to mm\n3 3/4 in to in\n5 ft 3 kg to cm\n1 l to barrel mm³\n"
                              "1 in to mm\n");
    EXPECT_EQ(batch.status, 2);
    EXPECT_EQ(batch.out.toStdString(), "25 3/8 mm\n3 3/4 in\n\n\n25 3/8 mm\n");
    // Messages name the input line by its number, counted from 1.
    EXPECT_TRUE(batch.err.contains(QStringLiteral("line 4: \"barrel\" (Liquid measure)")))
        << batch.err.toStdString();
    EXPECT_TRUE(batch.err.contains(QStringLiteral("line 3: \"ft\" (Length) and \"kg\"")))
        << batch.err.toStdString();
    // Each value is rejected with status 2; 4, 8 and 16 are accepted above.
    for (const char* fraction : {"3", "128", "0", "x"}) {
        const Outcome bad = run({"--convert", "1 in to in", "--fraction", fraction});
        EXPECT_EQ(bad.status, 2) << fraction;
        EXPECT_TRUE(bad.err.contains(QStringLiteral("--fraction needs"))) << fraction;
    }
    EXPECT_EQ(run({"--fraction", "8"}).status, 2); // belongs with --convert
}

// Whatever comes in, a clear status and message: unknown options, no display for the window,
// byte order marks and every line end, input that cannot be read, control characters, and a
// reader that goes away.
TEST_F(CommandLineProcessTest, UsageNoDisplayAndUnusualInput) {
    // Status 2. The message names the option, the usage follows after a newline, and nothing goes
    // to stdout.
    const Outcome bogus = run({"--bogus"});
    EXPECT_EQ(bogus.status, 2);
    EXPECT_TRUE(bogus.err.startsWith(QStringLiteral("dravenholm: unknown option \"--bogus\"\n")));
    EXPECT_TRUE(bogus.err.contains(QStringLiteral("\nUsage: dravenholm --convert QUERY")))
        << bogus.err.toStdString();
    EXPECT_TRUE(bogus.out.isEmpty());
    // No arguments means the window. With no display the status is 4 and standard error holds
    // exactly one line, so nothing else is printed after the message.
    const Outcome window = run({});
    EXPECT_EQ(window.status, 4); // not an abort in the platform layer
    EXPECT_TRUE(window.err.startsWith(QStringLiteral("dravenholm: no display")))
        << window.err.toStdString();
    EXPECT_EQ(window.err.count(QLatin1Char('\n')), 1);
    // The window's own option takes one query and nothing else; with a display, a program
    // without its window program beside it says so.
    EXPECT_EQ(run({"--quick-convert"}).status, 2);
    EXPECT_EQ(run({"--quick-convert", "1 m to cm", "--decimals", "2"}).status, 2);
    // A valid query with no display fails like the window itself, with status 4.
    EXPECT_EQ(run({"--quick-convert", "1 m to cm"}).status, 4);
    // QT_QPA_PLATFORM=offscreen provides a platform with no display, so the window path goes on.
    // The folder holds only the copy and three subfolders, so no window program is beside it, and
    // the status is 5.
    const Outcome alone = runShell(QStringLiteral("QT_QPA_PLATFORM=offscreen exec \"$0\""));
    EXPECT_EQ(alone.status, 5);
    EXPECT_TRUE(alone.err.contains(QStringLiteral("cannot start the window program")))
        << alone.err.toStdString();

    // The input is a byte order mark, then lines ended by "\r", "\r\r\n", "\n" and "\r\r". Trace
    // of the output: 100, 200, an empty line for the "\r" before "\r\n", 300, then two empty lines
    // for the final "\r\r". The mark is skipped, and empty lines do not fail the run.
    const Outcome lines = run({"--convert", "-"}, "\xEF\xBB\xBF"
                                                  "1 m to cm\r2 m to cm\r\r\n3 m to cm\n\r\r");
    EXPECT_EQ(lines.status, 0) << lines.err.toStdString();
    EXPECT_EQ(lines.out, QStringLiteral("100.000000\n200.000000\n\n300.000000\n\n\n"));

    // Standard input redirected from "." is a folder, so reading it fails, with status 2.
    const Outcome folder = runShell(QStringLiteral("exec \"$0\" --convert - < ."));
    EXPECT_EQ(folder.status, 2);
    EXPECT_TRUE(folder.err.contains(QStringLiteral("cannot read standard input")))
        << folder.err.toStdString();

    // ESC and BEL from the input must come back in the message as the text \x1B and \x07, never as
    // the raw bytes.
    const Outcome control = run({"--convert", "-"}, "1 \x1B[31mfoo\x07 to m\n");
    EXPECT_EQ(control.status, 2);
    EXPECT_FALSE(control.err.contains(QChar(0x1B)));
    EXPECT_TRUE(control.err.contains(QStringLiteral("\\x1B[31mfoo\\x07")))
        << control.err.toStdString();

    // The status of the program itself, whose reader takes one line and goes.
    const Outcome pipe = runShell(QStringLiteral(
        "i=0; while [ $i -lt 20000 ]; do echo '1 m to cm'; i=$((i+1)); done > in.txt; "
        "{ \"$0\" --convert - < in.txt; echo $? > status.txt; } | head -n 1; cat status.txt"));
    // 20000 lines make more output than one pipe write, so writes go on after head has read one
    // line and quit. $? inside the braces is the program's own status, and the expected 3 is a
    // normal exit rather than the shell's 128-plus-signal value.
    EXPECT_EQ(pipe.out, QStringLiteral("100.000000\n3\n")) << pipe.err.toStdString();
}

// In de_DE the decimal separator is "," and the group separator is ".".
TEST_F(CommandLineProcessTest, ResultsUseTheLocalesSeparators) {
    const QString german = QStringLiteral("de_DE.UTF-8");
    EXPECT_EQ(run({"--convert", "2,5 ft in cm"}, {}, german).out, "76,200000\n");
    // One digit after "." is not a group of three, so "2.5" is read as a decimal point here too.
    EXPECT_EQ(run({"--convert", "2.5 ft in cm"}, {}, german).out, "76,200000\n");
    // 1234.5 with --format number and one decimal is grouped with ".": "1.234,5".
    EXPECT_EQ(
        run({"--convert", "1234,5 m in m", "--format", "number", "--decimals", "1"}, {}, german)
            .out,
        "1.234,5\n");
    // One rule for typed numbers: the other of "." and "," groups thousands by threes.
    EXPECT_EQ(run({"--convert", "1.000 m in km"}, {}, german).out, "1,000000\n");
    // "," is the German decimal point: 1 m = 0.001 km.
    EXPECT_EQ(run({"--convert", "1,000 m in km"}, {}, german).out, "0,001000\n");
    // In English "," is the other separator, followed by three digits, so it groups: 1000 m = 1
    // km, in both en_GB and en_US.
    EXPECT_EQ(run({"--convert", "1,000 m in km"}, {}, QStringLiteral("en_GB.UTF-8")).out,
              "1.000000\n");
    EXPECT_EQ(run({"--convert", "1,000 m in km"}, {}, QStringLiteral("en_US.UTF-8")).out,
              "1.000000\n");
    // The same unit in two lists converts.
    EXPECT_EQ(run({"--convert", "1 l to ml", "--decimals", "0"}).out, "1000\n");
}

// message is matched as a substring of standard error, decoded from UTF-8.
struct Failure {
    QStringList arguments;
    int status;
    const char* message; // a part of the message on standard error
};

// Status 1 is expected where the value is outside what the conversion allows: below absolute zero,
// a sine beyond ±1, tangent at 90°, a negative length, or division by zero. Status 2 is expected
// for unknown units, mismatched categories, bad numbers and bad options. Every case leaves stdout
// empty and starts the message with "dravenholm: ".
TEST_F(CommandLineProcessTest, FailuresSetTheExitStatusAndWriteOnlyToStandardError) {
    const Failure cases[] = {
        {{"--convert", "-300 °C to °K"}, 1, "The \"°Celsius\" value is not valid."},
        {{"--convert", "1.5 sine of angle to degrees"}, 1, "-1.0 to +1.0"},
        {{"--convert", "90 degrees to tangent"}, 1, "tangent"},
        {{"--convert", "-5 m to ft"}, 1, "negative"},
        {{"--convert", "0 km/litre to litre/km"}, 1, "division by zero"},
        {{"--convert", "5 xyzzy to m"}, 2, "no unit \"xyzzy\""},
        {{"--convert", "75 Mpsi to psi"}, 2, "no unit \"Mpsi\"; nearest: lbf/in² (psi) (Pressure)"},
        {{"--convert", "1 MM to m"}, 2, "no unit \"MM\"; nearest: mm (millimetre) (Length)"},
        {{"--convert", "1 gallon to litre"}, 2, "gallon UK (Liquid measure)"},
        {{"--convert", "5 kg to m"}, 2, "different categories"},
        {{"--convert", "1 l to barrel mm³"}, 2, "different categories"},
        {{"--convert", "1 l 1 barrel to µl"}, 2, "different categories"},
        {{"--convert", "1 kg·m/s² to J"},
         2,
         "kg·m/s² is a force and J an energy: they differ by a length"},
        {{"--convert", "1,2,3 m to ft"}, 2, "not a number"},
        {{"--convert", "350 °F"}, 2, "not a conversion"},
        {{"--convert", "350 °F to °C", "--decimals", "17"}, 2, "--decimals"},
        {{"--convert", "350 °F to °C", "--format", "roman"}, 2, "--format"},
        {{"--convert", "350 °F to °C", "--spelling", "latin"}, 2, "--spelling"},
        {{"--convert"}, 2, "--convert needs a query"},
        {{"--list", "--frobnicate"}, 2, "unknown option \"--frobnicate\""},
        {{"--list", "Flow"}, 2, "Flow Rate (mass)"},
        {{"--decimals", "3"}, 2, "belong with --convert"},
    };
    for (const Failure& c : cases) {
        const Outcome r = run(c.arguments);
        const std::string what = c.arguments.join(' ').toStdString();
        EXPECT_EQ(r.status, c.status) << what << ": " << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << what << ": " << r.out.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message)))
            << what << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("dravenholm: "))) << what;
    }
}

TEST_F(CommandLineProcessTest, BatchGivesOneLinePerLineAndTheHighestStatus) {
    const QByteArray input = "350 °F to °C\n"
                             "5 xyzzy to m\n"
                             "-300 °C to °K\r\n"
                             "\n"
                             "75 W MW\n"
                             "1 mile to km"; // no newline after the last line
    const Outcome r = run({"--convert", "-", "--decimals", "3"}, input);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out.toStdString(), "176.667\n\n\n\n0.000\n1.609\n");
    const QStringList messages = r.err.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(messages.size(), 2) << r.err.toStdString();
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("dravenholm: line 2: no unit")));
    EXPECT_TRUE(messages[1].startsWith(QStringLiteral("dravenholm: line 3: The \"°Celsius\"")));

    // Only a value failure occurs, so the highest status is 1.
    EXPECT_EQ(run({"--convert", "-"}, "1 m to ft\n-1 m to ft\n").status, 1);
    const Outcome good = run({"--convert", "-"}, "1 m to ft\n1 ft to m\n");
    EXPECT_EQ(good.status, 0);
    EXPECT_EQ(good.out, "3.280840\n0.304800\n");
    // Empty input gives empty output.
    EXPECT_EQ(run({"--convert", "-"}, "").out, "");
}

// --list alone prints one category name per line, 24 in all, from Acceleration to Volume /
// Capacity.
TEST_F(CommandLineProcessTest, ListsCategoriesAndTheUnitsOfOne) {
    const Outcome categories = run({"--list"});
    EXPECT_EQ(categories.status, 0);
    const QStringList lines = categories.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 24);
    EXPECT_EQ(lines.front(), QStringLiteral("Acceleration"));
    EXPECT_EQ(lines.back(), QStringLiteral("Volume / Capacity"));

    // The category name matches regardless of case. Each unit line begins with the name, then its
    // symbols and other accepted spellings.
    const Outcome temperature = run({"--list", "temperature"});
    EXPECT_EQ(temperature.status, 0);
    const QStringList units = temperature.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(units.size(), 4);
    EXPECT_TRUE(units[1].startsWith(QStringLiteral("°Fahrenheit  °F, F, degF")))
        << units[1].toStdString();

    // The second unit of Liquid measure is the litre, named in the spelling asked for.
    EXPECT_TRUE(
        run({"--list", "Liquid", "--spelling", "usa"}).out.split('\n')[1].startsWith("liter "));
    // "liquid" in lower case picks the same category, and the europe spelling gives "litre".
    EXPECT_TRUE(
        run({"--list", "liquid", "--spelling", "europe"}).out.split('\n')[1].startsWith("litre "));
}

// What stands behind a conversion, one "key: value" a line, the same keys for every pair, so
// that a script can pick out the fact it cites.
TEST_F(CommandLineProcessTest, ExplainSaysWhatStandsBehindAConversion) {
    // The keys come in a fixed order. The inverse is 1 ÷ 4.54609 = 0.219969248299088, to 15
    // significant digits, and stderr stays empty.
    const Outcome gallon = run({"--explain", "1 gallon UK to litre"});
    EXPECT_EQ(gallon.status, 0) << gallon.err.toStdString();
    EXPECT_EQ(gallon.out.toStdString(), "factor: 1 gallon UK = 4.54609 litre\n"
                                        "inverse: 1 litre = 0.219969248299088 gallon UK\n"
                                        "status: exact\n"
                                        "from: gallon UK\n"
                                        "from-definition: 4.54609 litre\n"
                                        "from-status: exact by definition\n"
                                        "from-source: Weights and Measures Act 1985\n"
                                        "to: litre\n"
                                        "to-definition: 1 dm³\n"
                                        "to-status: exact by definition\n"
                                        "to-source: SI Brochure (9th ed.)\n");
    EXPECT_TRUE(gallon.err.isEmpty());

    struct Expect {
        QStringList arguments;
        const char* line; // one of the lines written
    };
    // A unit alone (cal, kcal, cable UK, year) gives its definition. A pair gives factor, status,
    // formula or reciprocal lines. Trace: 235.214583333333 ÷ 5 l/100km = 47.043 mpg USA, the
    // result expected in PrefixesPartsAndFractions.
    const Expect cases[] = {
        {{"--explain", "°F to °C"}, "formula: °C = (°F − 32) × 5/9"},
        {{"--explain", "kgf to N"}, "status: by convention"},
        {{"--explain", "Mach (sea level) to km/h"}, "status: approximate"},
        {{"--explain", "Mach (sea level) to km/h"},
         "from-note: the standard atmosphere gives 340.294 m/sec at 15 °C; the speed of sound "
         "changes with the temperature"},
        {{"--explain", "mmHg to atm"}, "factor: 1 mm.Hg (Torr) = 0.00131578947368421 Atmosphere"},
        {{"--explain", "W/m·K to Btu/(h·ft·°F)"}, "reading: W/(m·K) to Btu/(h·ft·°F)"},
        {{"--explain", "W/m·K to Btu/(h·ft·°F)"},
         "from-dimension: kg·m·s⁻³·K⁻¹ (a thermal conductivity)"},
        {{"--explain", "W/m·K to Btu/(h·ft·°F)"},
         "temperature: °F read as an interval (a difference of temperature), not a point on its "
         "scale"},
        {{"--explain", "l/100km to mpg USA"}, "reciprocal: mpg USA = 235.214583333333 ÷ l/100km"},
        {{"--explain", "J/(kg·K) to J/(g·K)"}, "exact-factor: 0.001"},
        {{"--explain", "cal"}, "multiple: cal = 4.1868 Joule"},
        {{"--explain", "kcal"}, "unit-definition: 1000 IT calories (4.1868 J each) = 4186.8 Joule"},
        {{"--explain", "cable UK"}, "unit-definition: 100 fathoms (600 ft) = 182.88 m (metre)"},
        {{"--explain=year"}, "unit-definition: 365 days (a common year) = 31536000 sec"},
        {{"--explain", "1 liter to gallon USA", "--spelling", "usa"}, "from: liter"},
    };
    for (const Expect& c : cases) {
        const Outcome r = run(c.arguments);
        const std::string what = c.arguments.join(' ').toStdString();
        EXPECT_EQ(r.status, 0) << what << ": " << r.err.toStdString();
        // The output is split into lines, and one line must equal the expected text exactly, not
        // just contain it.
        EXPECT_TRUE(r.out.split('\n').contains(QString::fromUtf8(c.line))) << what << ":\n"
                                                                           << r.out.toStdString();
    }

    // --explain rejects output options and --convert, and a query that names no unit, all with
    // status 2 and nothing on stdout.
    const Failure failures[] = {
        {{"--explain", "xyzzy to m"}, 2, "no unit \"xyzzy\""},
        {{"--explain", "kg to m"}, 2, "different categories"},
        {{"--explain", "1 l to barrel mm³"}, 2, "different categories"},
        {{"--explain", "5"}, 2, "names no unit"},
        {{"--explain"}, 2, "--explain needs"},
        {{"--explain", "m to ft", "--convert", "1 m to ft"}, 2, "cannot be given with"},
        {{"--explain", "m to ft", "--decimals", "3"}, 2, "belong with --convert"},
    };
    for (const Failure& c : failures) {
        const Outcome r = run(c.arguments);
        const std::string what = c.arguments.join(' ').toStdString();
        EXPECT_EQ(r.status, c.status) << what;
        EXPECT_TRUE(r.out.isEmpty()) << what << ": " << r.out.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message)))
            << what << ": " << r.err.toStdString();
    }
}

TEST_F(CommandLineProcessTest, OutputThatCannotBeWrittenIsAFailure) {
    // /dev/full takes nothing: the results are lost, so the run must not count as a success.
    for (const QStringList& arguments : {QStringList{"--convert", "350 °F to °C"},
                                         QStringList{"--convert", "-"}, QStringList{"--list"}}) {
        QProcess process;
        // The system environment is used here, with only DISPLAY removed and HOME moved into
        // folder_.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.insert(QStringLiteral("HOME"), folder_.filePath(QStringLiteral("home")));
        process.setProcessEnvironment(environment);
        // Every write to /dev/full fails (with ENOSPC), so each of the three modes has to notice a
        // failed write.
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(program_, arguments);
        ASSERT_TRUE(process.waitForStarted(5000));
        // Written in every case, but only "--convert -" reads it.
        process.write("350 °F to °C\n");
        process.closeWriteChannel();
        ASSERT_TRUE(process.waitForFinished(20000));
        const std::string what = arguments.join(' ').toStdString();
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << what;
        // Status 3, the same as when the reader of a pipe goes away in
        // UsageNoDisplayAndUnusualInput.
        EXPECT_EQ(process.exitCode(), 3) << what;
        EXPECT_TRUE(process.readAllStandardError().contains("cannot write the output")) << what;
    }
}

TEST_F(CommandLineProcessTest, HelpMatchesTheManualPage) {
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    QFile page(QStringLiteral(DRAVENHOLM_MAN_PAGE));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    // The manual page writes "\-" for a hyphen, so it is turned into "-" before options are
    // compared with the help text.
    const QString manual = QString::fromUtf8(page.readAll()).replace(QStringLiteral("\\-"), "-");

    // The match stops at the first character that is not a lowercase letter, so a hyphenated
    // option is collected by its first word. This happens the same way on both sides.
    const QRegularExpression option(QStringLiteral("--[a-z]+"));
    auto optionsIn = [&option](const QString& text) {
        std::set<QString> found;
        for (auto it = option.globalMatch(text); it.hasNext();)
            found.insert(it.next().captured());
        return found;
    };
    EXPECT_EQ(optionsIn(help.out), optionsIn(manual));
    // The help names exactly 10 distinct options, by this pattern.
    EXPECT_EQ(optionsIn(help.out).size(), 10u);
    // Format names, spellings and the decimals range must appear in both texts.
    for (const char* word : {"fixed", "number", "scientific", "europe", "usa", "0 to 16"}) {
        EXPECT_TRUE(help.out.contains(QString::fromLatin1(word))) << word;
        EXPECT_TRUE(manual.contains(QString::fromLatin1(word))) << word;
    }

    const Outcome version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    // Exactly "dravenholm" and three dot-separated numbers, on one line.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^dravenholm \\d+\\.\\d+\\.\\d+\n$"))
                    .match(version.out)
                    .hasMatch())
        << version.out.toStdString();
}

// Each row of the options table, with the value it takes, has its entry under OPTIONS in the
// manual page, and the page has no other.
TEST(CommandLineOptions, EachHasItsEntryInTheManualPage) {
    QFile page(QStringLiteral(DRAVENHOLM_MAN_PAGE));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString manual = QString::fromUtf8(page.readAll()).replace(QStringLiteral("\\-"), "-");
    // Without a later ".SH", indexOf gives -1, and mid with a negative length takes the rest of
    // the page.
    const qsizetype begin = manual.indexOf(QStringLiteral("\n.SH OPTIONS\n"));
    ASSERT_GE(begin, 0);
    const QStringList lines =
        manual.mid(begin, manual.indexOf(QStringLiteral("\n.SH "), begin + 1) - begin).split('\n');
    // The line after each .TP without its font macro and quotes: "--list [CATEGORY]".
    std::set<QString> entries;
    // Takes the line after each ".TP". section(' ', 1) drops its first word, then quotes and the
    // \fI and \fR font escapes are removed, and simplified collapses spaces.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        if (lines[i] == QStringLiteral(".TP"))
            entries.insert(lines[i + 1]
                               .section(' ', 1)
                               .remove('"')
                               .remove(QStringLiteral("\\fI"))
                               .remove(QStringLiteral("\\fR"))
                               .simplified());
    // Each table row becomes its name, plus a space and its argument when it takes one.
    std::set<QString> options;
    for (const dravenholm::cli::Option& option : dravenholm::cli::Options()) {
        std::string entry(option.name);
        if (!option.argument.empty())
            entry.append(" ").append(option.argument);
        options.insert(QString::fromStdString(entry));
    }
    // Set equality: every option has an entry, and no entry lacks an option.
    EXPECT_EQ(options, entries);
}

TEST_F(CommandLineProcessTest, RunsWithoutADisplayAndLeavesTheProgramsFilesAlone) {
    // The snapshot covers the program copy and the home, config and runtime folders.
    const std::set<QString> before = files();
    EXPECT_EQ(run({"--convert", "1 m to ft"}).status, 0);
    EXPECT_EQ(run({"--convert", "-"}, "1 m to ft\nbad\n").status, 2);
    EXPECT_EQ(run({"--list", "Length"}).status, 0);
    // Any file added or removed anywhere under folder_ by the three runs, a failing batch
    // included, changes the set.
    EXPECT_EQ(files(), before); // no Dravenholm.ini, no mem.dat, no one-copy lock
}

} // namespace

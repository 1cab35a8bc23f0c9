// The command line run as a process, as a script runs it: without a display, from a copy of the
// program in a temporary folder, so that any file it wrote beside itself would show.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <set>

namespace {

struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

class CommandLineProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        program_ = folder_.filePath(QStringLiteral("dravenholm"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(DRAVENHOLM_PROGRAM), program_));
        for (const char* sub : {"home", "config", "runtime"})
            ASSERT_TRUE(QDir(folder_.path()).mkdir(QString::fromLatin1(sub)));
        QFile::setPermissions(folder_.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Runs the program with no display of any kind, in the given locale.
    Outcome run(const QStringList& arguments, const QByteArray& input = {},
                const QString& locale = QStringLiteral("en_GB.UTF-8")) const {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE",
                                 "LC_NUMERIC", "LC_MESSAGES"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("LC_ALL"), locale);
        environment.insert(QStringLiteral("LANG"), locale);
        environment.insert(QStringLiteral("HOME"), folder_.filePath(QStringLiteral("home")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           folder_.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                           folder_.filePath(QStringLiteral("runtime")));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder_.path());
        process.start(program_, arguments);
        EXPECT_TRUE(process.waitForStarted(5000));
        process.write(input);
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished(20000));
        Outcome result;
        result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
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

    QTemporaryDir folder_;
    QString program_;
};

struct Single {
    QStringList arguments;
    const char* out;
};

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
        EXPECT_EQ(r.status, 0) << c.arguments.join(' ').toStdString() << r.err.toStdString();
        EXPECT_EQ(r.out.toStdString(), c.out) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    }
}

TEST_F(CommandLineProcessTest, ResultsUseTheLocalesSeparators) {
    const QString german = QStringLiteral("de_DE.UTF-8");
    EXPECT_EQ(run({"--convert", "2,5 ft in cm"}, {}, german).out, "76,200000\n");
    EXPECT_EQ(run({"--convert", "2.5 ft in cm"}, {}, german).out, "76,200000\n");
    EXPECT_EQ(
        run({"--convert", "1234,5 m in m", "--format", "number", "--decimals", "1"}, {}, german)
            .out,
        "1.234,5\n");
    // One rule for typed numbers: the other of "." and "," groups thousands by threes.
    EXPECT_EQ(run({"--convert", "1.000 m in km"}, {}, german).out, "1,000000\n");
    EXPECT_EQ(run({"--convert", "1,000 m in km"}, {}, german).out, "0,001000\n");
    EXPECT_EQ(run({"--convert", "1,000 m in km"}, {}, QStringLiteral("en_GB.UTF-8")).out,
              "1.000000\n");
    EXPECT_EQ(run({"--convert", "1,000 m in km"}, {}, QStringLiteral("en_US.UTF-8")).out,
              "1.000000\n");
    // The same unit in two lists converts.
    EXPECT_EQ(run({"--convert", "1 l to ml", "--decimals", "0"}).out, "1000\n");
}

struct Failure {
    QStringList arguments;
    int status;
    const char* message; // a part of the message on standard error
};

TEST_F(CommandLineProcessTest, FailuresSetTheExitStatusAndWriteOnlyToStandardError) {
    const Failure cases[] = {
        {{"--convert", "-300 °C to °K"}, 1, "The \"°Celsius\" value is not a valid."},
        {{"--convert", "1.5 sine of angle to degrees"}, 1, "-1.0 to +1.0"},
        {{"--convert", "90 degrees to tangent"}, 1, "tangent"},
        {{"--convert", "-5 m to ft"}, 1, "negative"},
        {{"--convert", "0 km/litre to litre/km"}, 1, "division by zero"},
        {{"--convert", "5 xyzzy to m"}, 2, "no unit \"xyzzy\""},
        {{"--convert", "75 mW to W"}, 2, "no unit \"mW\"; nearest: MW (Megawatt) (Power)"},
        {{"--convert", "1 Mbar to bar"}, 2, "no unit \"Mbar\""},
        {{"--convert", "1 gallon to litre"}, 2, "gallon UK (Liquid measure)"},
        {{"--convert", "5 kg to m"}, 2, "different categories"},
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

    EXPECT_EQ(run({"--convert", "-"}, "1 m to ft\n-1 m to ft\n").status, 1);
    const Outcome good = run({"--convert", "-"}, "1 m to ft\n1 ft to m\n");
    EXPECT_EQ(good.status, 0);
    EXPECT_EQ(good.out, "3.280840\n0.304800\n");
    EXPECT_EQ(run({"--convert", "-"}, "").out, "");
}

TEST_F(CommandLineProcessTest, ListsCategoriesAndTheUnitsOfOne) {
    const Outcome categories = run({"--list"});
    EXPECT_EQ(categories.status, 0);
    const QStringList lines = categories.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 24);
    EXPECT_EQ(lines.front(), QStringLiteral("Acceleration"));
    EXPECT_EQ(lines.back(), QStringLiteral("Volume / Capacity"));

    const Outcome temperature = run({"--list", "temperature"});
    EXPECT_EQ(temperature.status, 0);
    const QStringList units = temperature.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(units.size(), 4);
    EXPECT_TRUE(units[1].startsWith(QStringLiteral("°Fahrenheit  °F, F, degF")))
        << units[1].toStdString();

    // The second unit of Liquid measure is the litre, named in the spelling asked for.
    EXPECT_TRUE(
        run({"--list", "Liquid", "--spelling", "usa"}).out.split('\n')[1].startsWith("liter "));
    EXPECT_TRUE(
        run({"--list", "liquid", "--spelling", "europe"}).out.split('\n')[1].startsWith("litre "));
}

TEST_F(CommandLineProcessTest, OutputThatCannotBeWrittenIsAFailure) {
    // /dev/full takes nothing: the results are lost, so the run must not count as a success.
    for (const QStringList& arguments : {QStringList{"--convert", "350 °F to °C"},
                                         QStringList{"--convert", "-"}, QStringList{"--list"}}) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.insert(QStringLiteral("HOME"), folder_.filePath(QStringLiteral("home")));
        process.setProcessEnvironment(environment);
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(program_, arguments);
        ASSERT_TRUE(process.waitForStarted(5000));
        process.write("350 °F to °C\n");
        process.closeWriteChannel();
        ASSERT_TRUE(process.waitForFinished(20000));
        const std::string what = arguments.join(' ').toStdString();
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << what;
        EXPECT_EQ(process.exitCode(), 3) << what;
        EXPECT_TRUE(process.readAllStandardError().contains("cannot write the output")) << what;
    }
}

TEST_F(CommandLineProcessTest, HelpMatchesTheManualPage) {
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    QFile page(QStringLiteral(DRAVENHOLM_MAN_PAGE));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString manual = QString::fromUtf8(page.readAll()).replace(QStringLiteral("\\-"), "-");

    const QRegularExpression option(QStringLiteral("--[a-z]+"));
    auto optionsIn = [&option](const QString& text) {
        std::set<QString> found;
        for (auto it = option.globalMatch(text); it.hasNext();)
            found.insert(it.next().captured());
        return found;
    };
    EXPECT_EQ(optionsIn(help.out), optionsIn(manual));
    EXPECT_EQ(optionsIn(help.out).size(), 7u);
    for (const char* word : {"fixed", "number", "scientific", "europe", "usa", "0 to 16"}) {
        EXPECT_TRUE(help.out.contains(QString::fromLatin1(word))) << word;
        EXPECT_TRUE(manual.contains(QString::fromLatin1(word))) << word;
    }

    const Outcome version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^dravenholm \\d+\\.\\d+\\.\\d+\n$"))
                    .match(version.out)
                    .hasMatch())
        << version.out.toStdString();
}

TEST_F(CommandLineProcessTest, RunsWithoutADisplayAndLeavesTheProgramsFilesAlone) {
    const std::set<QString> before = files();
    EXPECT_EQ(run({"--convert", "1 m to ft"}).status, 0);
    EXPECT_EQ(run({"--convert", "-"}, "1 m to ft\nbad\n").status, 2);
    EXPECT_EQ(run({"--list", "Length"}).status, 0);
    EXPECT_EQ(files(), before); // no Dravenholm.ini, no mem.dat, no one-copy lock
}

} // namespace

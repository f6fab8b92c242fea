/*
 * Checks how CmdLineParams combines the arguments it is built with and a config file at a fixed
 * path inside a TempFolder, and which values it hands to each registered callback. Every test
 * registers the same nine parameters against a Recorder, calls parse, and then checks the recorded
 * calls, the file's contents or the printed help. The file is written only when it is missing, so
 * a test's own write of the config decides whether parse reads stored values or writes defaults.
 */
#include <gtest/gtest.h>

#include <map>

#include "helper/CmdLineParams.h"
#include "tests/support/TempFolder.h"

namespace {
// Prefix that every config file begins with; tests put it before what they write and expect it
// before what they read.
const std::string kBom = "\xEF\xBB\xBF";

/// Records every call like the application's callback does.
struct Recorder : CmdLineCallback {
    // Keyed by parameter key, so count() shows whether handleParam was called at all, and a
    // repeated key keeps only its last value.
    std::map<std::wstring, std::wstring> given;
    void handleParam(const CmdLineParam& param, const std::wstring& value) override { given[param.key] = value; }
};

/// The application's and the game's parameters, registered as at start-up.
void registerAll(CmdLineParams& params, Recorder& recorder) {
    // Registration order sets the order of the usage line in the help text; the first-run file
    // instead lists entries sorted by short switch, with an empty flag default written as 0.
    params.addParam(L"width", L"--width", L"-w", true, L"-1", &recorder);
    params.addParam(L"height", L"--height", L"-h", true, L"-1", &recorder);
    params.addParam(L"window", L"--window", L"-win", false, L"", &recorder);
    params.addParam(L"mute", L"--mute", L"-m", false, L"", &recorder);
    params.addParam(L"drawer", L"--drawer", L"-d", true, L"", &recorder);
    params.addParam(L"audioAPI", L"--audio-api", L"-a", true, L"SDL", &recorder);
    params.addParam(L"debug", L"--debug", L"-debug", false, L"", &recorder);
    params.addParam(L"help", L"--help", L"-help", false, L"", &recorder);
    params.addParam(L"oscOutput", L"--oscOutput", L"-oo", true, L"-1", &recorder);
}

struct Parsing : ::testing::Test {
    TempFolder folder;
    // The same path, kept narrow for TempFolder's read and write and wide for CmdLineParams.
    std::string config = folder.file("config/Rumblor!/config.txt");
    FilePath configPath{folder.wfile("config/Rumblor!/config.txt")};

    // Builds fresh params on each call, so a test that parses twice shares state only through the
    // config file.
    Recorder parse(std::vector<std::wstring> args) {
        Recorder recorder;
        CmdLineParams params(std::move(args), configPath);
        registerAll(params, recorder);
        // Help output is captured and dropped so it stays out of the test log.
        testing::internal::CaptureStdout();
        params.parse();
        testing::internal::GetCapturedStdout();
        return recorder;
    }
};
} // namespace

TEST_F(Parsing, FirstRunWritesEveryDefaultInKeyOrder) {
    Recorder r = parse({});
    EXPECT_TRUE(r.given.empty());
    EXPECT_EQ(TempFolder::read(config), kBom + "-a SDL\n-d 0\n-debug 0\n-h -1\n-help 0\n-m 0\n-oo -1\n-w -1\n-win 0\n");
}

TEST_F(Parsing, AnExistingFileIsNeverRewritten) {
    TempFolder::write(config, kBom + "-w 800\n");
    parse({L"--width", L"1024", L"--window"});
    EXPECT_EQ(TempFolder::read(config), kBom + "-w 800\n");
}

// With the file holding "-win 1" and "-h 600", a bare run reports both; with "-w 800" on the
// command line the stored flag is dropped but height 600 still arrives next to width 800.
TEST_F(Parsing, StoredFlagsApplyOnlyWithoutArgumentsWhileStoredValuesAlwaysApply) {
    TempFolder::write(config, kBom + "-win 1\n-h 600\n");
    Recorder bare = parse({});
    EXPECT_EQ(bare.given.count(L"window"), 1u);
    EXPECT_EQ(bare.given[L"height"], L"600");

    Recorder withArgs = parse({L"-w", L"800"});
    EXPECT_EQ(withArgs.given.count(L"window"), 0u);
    EXPECT_EQ(withArgs.given[L"width"], L"800");
    EXPECT_EQ(withArgs.given[L"height"], L"600");
}

// A value switch with nothing after it is still reported, with an empty value, instead of being
// skipped.
TEST_F(Parsing, ValueSwitchAsLastArgumentGivesAnEmptyValue) {
    Recorder r = parse({L"--window", L"--width"});
    ASSERT_EQ(r.given.count(L"width"), 1u);
    EXPECT_EQ(r.given[L"width"], L"");
}

TEST_F(Parsing, MalformedLinesAreIgnoredAndALastLineWithoutLineEndIsRead) {
    // "-a" has no value and "-a " has an empty one, so neither line reports audioAPI; its "SDL"
    // default is not pushed either.
    TempFolder::write(config, kBom + "-a\n-a \n-d GLImmediateDrawer\n-oo host:9000");
    Recorder r = parse({});
    EXPECT_EQ(r.given.count(L"audioAPI"), 0u);
    EXPECT_EQ(r.given[L"drawer"], L"GLImmediateDrawer");
    EXPECT_EQ(r.given[L"oscOutput"], L"host:9000");
}

TEST_F(Parsing, HelpIsNeverRememberedAsGiven) {
    parse({L"--help"});
    // Even when --help was given, help is stored as 0, so the next bare run does not show help
    // again.
    EXPECT_NE(TempFolder::read(config).find("-help 0\n"), std::string::npos);
    Recorder later = parse({});
    EXPECT_EQ(later.given.count(L"help"), 0u);
}

TEST_F(Parsing, HelpTextListsEveryParameterAndTheEightFlagLines) {
    Recorder recorder;
    CmdLineParams params({L"--help"}, configPath);
    registerAll(params, recorder);
    testing::internal::CaptureStdout();
    params.parse();
    std::string printed = testing::internal::GetCapturedStdout();
    // rfind with position 0 only matches at the start, so this checks that the text begins with
    // the title, the usage line and the first flag line.
    EXPECT_EQ(printed.rfind("\nRumblor!\n\nUsage:\nRumblor!.exe -help -w [val] -h [val] -win -m -d [val] -a [val] "
                            "-debug -help -oo [val]\n\nFlags:\n--width [val] | -w [val]:\tSet the width of the "
                            "window.\n",
                            0),
              0u);
    EXPECT_NE(printed.find("--help | -help:\t\t\t\tDisplay this help.\n"), std::string::npos);
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 15);
}

TEST_F(Parsing, UnlistedOneOffParametersReachTheGameButNotTheHelpOrTheFile) {
    Recorder recorder;
    CmdLineParams params({L"--host", L"4000", L"--help"}, configPath);
    registerAll(params, recorder);
    // The two trailing false arguments keep host out of both the help text and the config file,
    // yet its value still reaches the callback.
    params.addParam(L"host", L"--host", L"-host", true, L"", &recorder, false, false);
    testing::internal::CaptureStdout();
    params.parse();
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(recorder.given[L"host"], L"4000");
    EXPECT_NE(printed.find("-debug -help -oo [val]\n\nFlags:"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("-host"), std::string::npos) << printed;
    EXPECT_EQ(TempFolder::read(config).find("-host"), std::string::npos);
}

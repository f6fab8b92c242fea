/*
 * Exercises GamePlayState's pause: losing focus, a pause key or pad start button, or a pause call
 * freezes the match, and a later key or mouse press resumes it. BusyMatch supplies a scripted
 * match already under way with OSC on, so any world change or note-off while paused would show in
 * the world hash or the pending-note count. Further tests check the paused text and the still
 * picture on screen, and that the music drops to a quarter while paused and returns after. The
 * last test checks GenericFileSounder's mixing, where only the music follows that level.
 */
#include <gtest/gtest.h>

#include <cwchar>
#include <memory>
#include <string>
#include <vector>

#include "sound/GenericFileSounder.h"
#include "src/RumblorGlobalData.h"
#include "src/game/GamePlayState.h"
#include "src/game/MatchWorld.h"
#include "src/game/Tank.h"
#include "tests/support/FakeApplication.h"
#include "tests/support/MatchRunner.h"
#include "tests/support/RecordingDrawer.h"
#include "tests/support/SyntheticSoundLoader.h"

namespace {
/// A busy scripted match, stopped part-way with OSC on, so events would be sent if anything moved.
struct BusyMatch {
    BusyMatch() : runner(3, 4) {
        // Running 400 updates of the generated script first puts the match well under way before
        // any pause.
        runner.setScript(MatchRunner::generateScript(3, 4, 2000));
        runner.state().getGlobalDataPtr()->oscEnabled = true;
        runner.run(400);
    }
    GamePlayState& state() { return runner.state(); }
    // A note-off sent while paused would lower this count, so an unchanged count shows that no OSC
    // event went out.
    size_t oscNotes() { return state().getGlobalDataPtr()->oscOutput.getPendingNotes().size(); }
    void updates(int count) {
        for (int i = 0; i < count; ++i) state().update();
    }
    MatchRunner runner;
};

// Any drawText variant matches, by prefix at position 0, together with the exact text.
bool drewText(const RecordingDrawer& drawer, const std::wstring& text) {
    for (const auto& call : drawer.calls)
        if (call.op.rfind("drawText", 0) == 0 && call.name == text) return true;
    return false;
}
} // namespace

TEST(Pause, LosingTheFocusFreezesTheMatchUntilAKeyIsPressed) {
    BusyMatch match;
    match.state().focusLost();
    ASSERT_TRUE(match.state().isPaused());
    const uint64_t frozen = match.runner.worldHash();
    const size_t notes = match.oscNotes();
    // Updates while paused must change neither the world hash nor the pending notes.
    match.updates(600);
    EXPECT_EQ(match.runner.worldHash(), frozen);
    EXPECT_EQ(match.oscNotes(), notes) << "no OSC event while paused, not even a note-off";

    // The key that resumes drives nothing: the match goes on exactly as before.
    match.state().keyPressed(L"P1Primary", L"Joy0Button0", 0);
    // The resuming press is used up by the resume, and after the release the scripted match
    // carries on, so 60 more updates change the hash.
    EXPECT_FALSE(match.state().isPaused());
    match.state().keyReleased(L"P1Primary", L"Joy0Button0", 0);
    match.runner.run(60);
    EXPECT_NE(match.runner.worldHash(), frozen);
}

TEST(Pause, PauseKeyAndPadStartButtonToggleAndOnePressActsOnce) {
    struct Case {
        const wchar_t* keyName;
        std::vector<const wchar_t*> actions; // what the key is bound to, in binding order
    };
    const Case cases[] = {
        {L"p", {L""}},                  // unbound
        {L"Joy1Button7", {L"Restart"}}, // the start button restarts only a finished match
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.keyName, c.keyName + std::wcslen(c.keyName)));
        BusyMatch match;
        // Calls keyPressed once per action the key is bound to, with the same key name. An unbound
        // key arrives with the empty action.
        auto press = [&] {
            for (const wchar_t* action : c.actions) match.state().keyPressed(action, c.keyName, 0);
        };
        auto release = [&] {
            for (const wchar_t* action : c.actions) match.state().keyReleased(action, c.keyName, 0);
        };
        press();
        EXPECT_TRUE(match.state().isPaused());
        // A held key repeats its press with no release between, and the toggle waits for a
        // release, so the state stays paused.
        press(); // a repeat of the held key
        EXPECT_TRUE(match.state().isPaused());
        release();
        press();
        EXPECT_FALSE(match.state().isPaused()) << "the second press resumes and does not pause again";
        release();
        press();
        EXPECT_TRUE(match.state().isPaused());
    }
}

TEST(Pause, AFinishedMatchIsNotPausedByTheStartButtonItRestartsWith) {
    MatchRunner runner(1, 2);
    GamePlayState& state = runner.state();
    runner.run(MatchPhases::kCountdownUpdates);
    // Zeroing the first tank's armour ends the match on the next update.
    state.world().tanks[0]->armour = 0.0f;
    state.update();
    ASSERT_TRUE(state.isGameOver());
    // Once the match is over, the start button's Restart binding must not also toggle pause.
    state.keyPressed(L"Restart", L"Joy0Button7", 0);
    EXPECT_FALSE(state.isPaused());
}

TEST(Pause, ShowsPausedWithTheReasonAndHoldsThePictureStill) {
    BusyMatch match;
    RecordingDrawer before;
    match.state().draw(before, 0.5f);
    match.state().pause(L"Player2's pad was removed");
    // A pause without a reason keeps the stored reason rather than clearing it.
    match.state().pause(); // a second pause without a reason keeps the first reason
    EXPECT_EQ(match.state().getPauseReason(), L"Player2's pad was removed");

    RecordingDrawer early;
    RecordingDrawer late;
    // Draws with two different second arguments must place every call at the same position, so
    // nothing moves on screen while paused.
    match.state().draw(early, 0.1f);
    match.state().draw(late, 0.9f);
    EXPECT_TRUE(drewText(early, L"Paused"));
    EXPECT_TRUE(drewText(early, L"Player2's pad was removed"));
    ASSERT_EQ(early.calls.size(), late.calls.size());
    for (size_t i = 0; i < early.calls.size(); ++i) {
        EXPECT_EQ(early.calls[i].position.x, late.calls[i].position.x) << early.calls[i].op;
        EXPECT_EQ(early.calls[i].position.y, late.calls[i].position.y) << early.calls[i].op;
    }

    // A mouse press resumes as a key does.
    match.state().mouseButtonPressed(1, {10.0f, 10.0f});
    EXPECT_FALSE(match.state().isPaused());
    RecordingDrawer after;
    match.state().draw(after, 0.5f);
    EXPECT_FALSE(drewText(after, L"Paused"));
}

TEST(Pause, MusicIsTurnedDownWhilePausedAndBackUpAfter) {
    auto sounder = std::make_shared<GenericFileSounder>(false);
    sounder->addSound(std::make_shared<SyntheticSoundLoader>(L"Music", 200000));
    auto data = std::make_shared<RumblorGlobalData>();
    data->setPickupGeneratorName(L"NullGenerator");
    FakeApplication application(data);
    {
        GamePlayState state(&application, sounder);
        ASSERT_TRUE(sounder->isMusicPlaying());
        state.focusLost();
        EXPECT_FLOAT_EQ(sounder->getMusicLevel(), 0.25f);
        // A key press with no bound action resumes and brings the music back to full level.
        state.keyPressed(L"", L"space", 0);
        EXPECT_FLOAT_EQ(sounder->getMusicLevel(), 1.0f);
        // Pausing again and then destroying the state must still leave the music at full level
        // afterwards.
        state.pause();
    }
    EXPECT_FLOAT_EQ(sounder->getMusicLevel(), 1.0f) << "leaving a paused match brings the music back up";
}

TEST(Pause, TheMixerTurnsOnlyTheMusicDown) {
    // Two mixers play the same music; one turns its music down once both are at full level.
    std::vector<float> outputs[2];
    for (int ducked = 0; ducked < 2; ++ducked) {
        auto sounder = std::make_unique<GenericFileSounder>(false); // too big for the stack
        sounder->addSound(std::make_shared<SyntheticSoundLoader>(L"Music", 400000));
        sounder->playMusic(L"Music");
        std::vector<float> out(2 * 1024);
        // 110 blocks of 1024 frames let the music on both mixers reach full level before one of
        // them is turned down.
        for (int i = 0; i < 110; ++i) {
            sounder->process(nullptr, out.data(), 1024);
            sounder->refillVoices();
        }
        if (ducked) sounder->setMusicLevel(0.25f);
        for (int i = 0; i < 2; ++i) { // the level glides over a few hundred frames
            sounder->process(nullptr, out.data(), 1024);
            sounder->refillVoices();
        }
        outputs[ducked].assign(2 * 1024, 0.0f);
        sounder->process(nullptr, outputs[ducked].data(), 1024);
    }
    // Every interleaved stereo sample of the turned-down mixer is exactly a quarter of the
    // other's, so the level scales the music and changes nothing else.
    for (size_t i = 0; i < outputs[0].size(); ++i) ASSERT_FLOAT_EQ(outputs[1][i], 0.25f * outputs[0][i]) << i;

    // A sound started after the music went down plays at full level.
    auto sounder = std::make_unique<GenericFileSounder>(false);
    sounder->addSound(std::make_shared<SyntheticSoundLoader>(L"Effect", 1000));
    sounder->setMusicLevel(0.25f);
    sounder->playSound(L"Effect", false);
    std::vector<float> out(2 * 4, 0.0f);
    sounder->process(nullptr, out.data(), 4);
    // The expected value has no 0.25 factor, so the music level does not reach a sound started
    // after it was set.
    EXPECT_FLOAT_EQ(out[0], 0.5f * SyntheticSoundLoader::left(0));
}

/*
 * Checks on which frame coroutines, delayed calls and queued messages run, and what stops them.
 * Worker notes each event together with the frame number, and the tests compare those notes with
 * the engine's frame count taken around the start. Routines are started either from a coroutine
 * object or by a name that Worker has declared.
 */
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// A behaviour whose routines and methods note what ran and when.
class Worker : public BehaviourBase<Worker> {
  public:
    // Entries have the form "what@frame", for example "step0@12".
    std::vector<std::string> log;
    // Gives the frame of the first matching entry, or -1 if there is none. The "@" belongs to the
    // match, so asking for "step1" does not hit "step10@12".
    int frameOf(const std::string& what) const {
        for (const auto& l : log)
            if (l.rfind(what + "@", 0) == 0)
                return std::stoi(l.substr(what.size() + 1));
        return -1;
    }
    void Note(const std::string& what) {
        log.push_back(what + "@" + std::to_string(Time::frameCount()));
    }

    // "start" is noted in the starting call, step i comes i + 1 frames later, and "end" shares the
    // frame of the last step. Steps(2) begun on frame 5 notes 5, 6, 7 and 7.
    Routine Steps(int n) {
        Note("start");
        for (int i = 0; i < n; ++i) {
            co_await NextFrame{};
            Note("step" + std::to_string(i));
        }
        Note("end");
    }
    Routine Sleep(float s) {
        co_await WaitSeconds(s);
        Note("woke");
    }
    Routine AtEnd() {
        co_await EndOfFrame{};
        Note("eof");
    }
    Routine Failing() {
        // The wait moves the failure out of StartCoroutine and into a later frame, where the
        // engine is resuming routines.
        co_await NextFrame{};
        Ref<GameObject> none;
        none->name();
        Note("never");
    }
    void Ping() { Note("ping"); }
    void Say(std::string text) { Note("say:" + text); }

  protected:
    // Starting by name, Invoke and queued messages look methods up here. AtEnd and Failing are not
    // listed, so tests start them from a coroutine object.
    void DeclareMethods(MethodTable& t) override {
        t.Coroutine("Steps", &Worker::Steps);
        t.Coroutine("Sleep", &Worker::Sleep);
        t.Method("Ping", &Worker::Ping);
        t.Method("Say", &Worker::Say);
    }
};

class RoutineTest : public testing_support::EngineFixture {
  protected:
    Worker& MakeWorker(const std::string& name = "worker") {
        return Make(name).AddComponent<Worker>();
    }
};

}  // namespace

TEST_F(RoutineTest, StartingRunsToTheFirstWaitAtOnce) {
    Worker& w = MakeWorker();
    long long now = engine.frameCount();
    w.StartCoroutine(w.Steps(2), "Steps");
    EXPECT_EQ(w.frameOf("start"), now);
    EXPECT_EQ(w.frameOf("step0"), -1);
    Frames(1);
    EXPECT_EQ(w.frameOf("step0"), now + 1);
    Frames(1);
    EXPECT_EQ(w.frameOf("end"), now + 2);
    // A finished routine must leave the engine's list, not just stop running.
    EXPECT_EQ(engine.routineCount(), 0u);
}

TEST_F(RoutineTest, StopByNameStopsEveryRoutineOfThatName) {
    Worker& w = MakeWorker();
    w.StartCoroutine("Steps", 5);
    w.StartCoroutine("Steps", 5);
    w.StartCoroutine("Sleep", 0.1f);
    // Both copies have already noted "start" and are waiting for their first frame; Sleep goes by
    // another name and must still wake.
    w.StopCoroutine("Steps");
    Frames(10);
    EXPECT_EQ(w.frameOf("step0"), -1);
    EXPECT_NE(w.frameOf("woke"), -1);
}

TEST_F(RoutineTest, WaitSecondsCountsGameTime) {
    Worker& w = MakeWorker();
    long long now = engine.frameCount();
    float start = engine.time();
    w.StartCoroutine(w.Sleep(0.75f));
    Frames(30);
    int woke = w.frameOf("woke");
    ASSERT_NE(woke, -1);
    // The first frame whose time is at least 0.75 s later.
    float t = start;
    // Adds frame by frame in float, as a running clock does; computing the count by one division
    // could round differently and be a frame off.
    long long expect = now;
    while (t < start + 0.75f) {
        t += kFrame;
        ++expect;
    }
    EXPECT_EQ(woke, expect);
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameFrame) {
    Worker& w = MakeWorker();
    w.StartCoroutine(w.AtEnd());
    // No frame has run since the start, so the first end of frame the routine can meet is that of
    // now + 1.
    long long now = engine.frameCount();
    Frames(1);
    EXPECT_EQ(w.frameOf("eof"), now + 1);
}

TEST_F(RoutineTest, ARoutineWhoseObjectIsDestroyedEndsQuietly) {
    Worker& w = MakeWorker();
    w.StartCoroutine(w.Steps(5));
    Destroy(w.gameObject());
    Frames(3);
    EXPECT_EQ(engine.routineCount(), 0u);
    // Losing its owner is a normal end for a routine, so nothing may be logged as an error.
    for (const auto& l : engine.log.lines())
        EXPECT_EQ(l.find("Error"), std::string::npos) << l;
}

TEST_F(RoutineTest, ARoutineStopsWithItsObjectBeingSwitchedOff) {
    Worker& w = MakeWorker();
    w.StartCoroutine(w.Steps(5));
    w.gameObject().SetActive(false);
    // Switching back on before a frame passes does not revive the routine; it has to be started
    // again.
    w.gameObject().SetActive(true);
    Frames(3);
    EXPECT_EQ(w.frameOf("step0"), -1);
}

TEST_F(RoutineTest, AFailingStepEndsThatRoutineOnly) {
    Worker& w = MakeWorker();
    w.StartCoroutine(w.Failing(), "Failing");
    // Started after the failing routine, to show that the throw does not keep others from being
    // resumed.
    w.StartCoroutine(w.Steps(2));
    Frames(3);
    EXPECT_EQ(w.frameOf("never"), -1);
    EXPECT_NE(w.frameOf("end"), -1);
    EXPECT_TRUE(Logged("Worker.Failing"));
}

TEST_F(RoutineTest, MessagesByNameWithAndWithoutText) {
    Worker& w = MakeWorker("Main Camera");
    engine.QueueMessage("Main Camera", "Ping");
    engine.QueueMessage("Main Camera", "Say", "42#7");
    // Messages that cannot be delivered are logged, not thrown, with different text for a missing
    // method and a missing object.
    engine.QueueMessage("Main Camera", "Nobody");
    engine.QueueMessage("Missing", "Ping");
    EXPECT_TRUE(w.log.empty());  // delivered at the start of the next frame
    long long now = engine.frameCount();
    Frames(1);
    EXPECT_EQ(w.frameOf("ping"), now + 1);
    EXPECT_EQ(w.frameOf("say:42#7"), now + 1);
    EXPECT_TRUE(Logged("Nobody has no receiver"));
    EXPECT_TRUE(Logged("no active object named \"Missing\""));
}

TEST_F(RoutineTest, InvokeCallsTheMethodAfterTheDelay) {
    Worker& w = MakeWorker();
    w.Invoke("Ping", 0.1f);
    EXPECT_TRUE(w.IsInvoking("Ping"));
    Frames(2);
    // The 0.1 s delay has not run out after two frames but has by the fourth.
    EXPECT_EQ(w.frameOf("ping"), -1);
    Frames(2);
    EXPECT_NE(w.frameOf("ping"), -1);
    w.Invoke("Ping", 0.1f);
    // Cancelling clears the pending call at once, without waiting for a frame.
    w.CancelInvoke("Ping");
    EXPECT_FALSE(w.IsInvoking("Ping"));
}

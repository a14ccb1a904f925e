/*
 * Checks how spin event subscriptions are matched, ordered, changed and ended. Listeners append
 * one letter per call to a shared string, which the fixture clears, fills by raising the event and
 * returns, so an expected value such as "aba" spells out who ran and in what order.
 */
#include "framework/core/Notifications.h"
#include "tests/support/EngineTest.h"

namespace Dervanto {
namespace {

struct Listener : Component {
  explicit Listener(std::string& heard) : heard(heard) {}
  void A() { heard += 'a'; }
  void B() { heard += 'b'; }
  void Swap() {
    heard += 's';
    // Edits the subscriptions while the event is being raised: A still answers in this raise
    // ("sa"), and B answers only from the next one ("b").
    GameNotifications::SpinEventHandler().Unsubscribe(*this, &Listener::Swap);
    GameNotifications::SpinEventHandler().Unsubscribe(*this, &Listener::A);
    GameNotifications::SpinEventHandler().Subscribe(*this, &Listener::B);
  }
  void Fail() { throw std::runtime_error("failed"); }

  std::string& heard;
};

class EventTest : public testing::EngineTest {
 protected:
  static auto& Spin() { return GameNotifications::SpinEventHandler(); }
  std::string Raise() {
    heard.clear();
    GameNotifications::RaiseSpinEvent();
    return heard;
  }

  std::string heard;
  Listener listener{heard};
};

TEST_F(EventTest, UnsubscribingRemovesTheLatestEqualSubscriber) {
  for (const auto method : {&Listener::A, &Listener::B, &Listener::A}) Spin().Subscribe(listener, method);
  // The same method on a different object matches nothing, so all three subscriptions remain.
  Spin().Unsubscribe(Listener(heard), &Listener::A);
  EXPECT_EQ(Raise(), "aba");
  Spin().Unsubscribe(listener, &Listener::A);
  EXPECT_EQ(Raise(), "ab");
}

TEST_F(EventTest, ChangesDuringARaiseCountFromTheNext) {
  Spin().Subscribe(listener, &Listener::Swap);
  Spin().Subscribe(listener, &Listener::A);
  EXPECT_EQ(Raise(), "sa");
  EXPECT_EQ(Raise(), "b");
}

TEST_F(EventTest, SubscribersDieWithTheirOwnerAndWithTheGame) {
  {
    Listener brief(heard);
    Spin().Subscribe(brief, &Listener::A);
    Spin().Subscribe(listener, &Listener::B);
  }
  EXPECT_EQ(Raise(), "b");
  Restart();
  EXPECT_EQ(Raise(), "");
}

TEST_F(EventTest, AFailureEndsTheRaise) {
  for (const auto method : {&Listener::A, &Listener::Fail, &Listener::B}) Spin().Subscribe(listener, method);
  EXPECT_THROW(Raise(), std::runtime_error);
  // Read from the fixture, because the exception leaves Raise before it can return the string.
  EXPECT_EQ(heard, "a");
}

}  // namespace
}  // namespace Dervanto

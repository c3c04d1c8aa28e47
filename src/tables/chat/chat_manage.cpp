/*
 * Builds the chat panel each time it is opened, sends typed lines and tapped phrases, and keeps
 * the lines that come in. `show` stores the mode first, since it selects the phrases, and then
 * builds from the tabs down, because the lists are placed by the height of a tab. Taps come back
 * through the tags of the buttons. `records` is a member and not part of the panel, so it outlasts
 * closing.
 */
#include "tables/chat/chat_manage.h"

#include "app/myinfo.h"
#include "net/message_factory.h"
#include "net/messages/table_messages.h"
#include "services/audio_manage.h"
#include "tables/chat/chat_pop.h"

namespace niu {
namespace {

// The five phrase rows take the tags 110 to 114, so the gap before `kPanelTag` has to cover them.
enum Tag { kCloseTag = 100, kSendTag, kPhraseTabTag, kRecordTabTag, kFirstPhraseTag = 110, kPanelTag = 120 };

using Phrases = std::array<const char*, 5>;

constexpr Phrases kFiveSeatPhrases = {
    "大家都别抢，让我来！",       "兄弟们，火拼的时刻到了，最高倍数搞起！", "就三张杂牌，大家手下留情啊！！",
    "要快要快，不要像个老太太！", "君子报仇，十局太少，别走，火拼到底！",
};

constexpr Phrases kHundredPhrases = {
    "大家好，很高兴见到各位", "一把回到解放前啊",       "要下庄啦，大伙手下留情",
    "仰首苍天，狂笑不已",     "庄家你的筹码也太少了吧",
};

constexpr float kFontSize = 32;
constexpr float kIndent = 12;
constexpr size_t kLongestLine = 35;

const Phrases& phrasesOf(int mode) {
    return mode == chatManage::kFiveSeat ? kFiveSeatPhrases : kHundredPhrases;
}

}  // namespace

void chatManage::show(int mode) {
    chatMode = mode;
    // Opening the panel again replaces it. Bubbles stay, because their slots use the tags 1 to 6.
    removeChild(kPanelTag);
    Widget* panel = put(this, imageView("ggao1_n.png"), screenAt(Anchor::Centre), {.tag = kPanelTag});
    panel->setTouchable(true);  // Or a touch on it would reach the table behind.

    put(panel, button("tc_n.png", "tc_s.png")->tagged(kCloseTag)->onTap(this, &chatManage::buttonClicked),
        {panel->width() - 20, panel->height() - 10});
    addTabs(panel);
    addLists(panel);
    addInputRow(panel);
    // Comes last, since selecting a tab touches both tabs, their labels and both lists.
    showUse();
}

void chatManage::addTabs(Node* panel) {
    const auto addTab = [&](int tag, Anchor anchor) {
        return put(panel, button("bxx51_n.png")->tagged(tag)->onTap(this, &chatManage::buttonClicked),
                   {panel->width() / 2, panel->height() - 14}, anchor);
    };
    // The anchors make the two tabs meet at the middle of the panel, this one to the left.
    phraseTab = addTab(kPhraseTabTag, Anchor::TopRight);
    recordTab = addTab(kRecordTabTag, Anchor::TopLeft);
    phraseTabLabel = place(phraseTab, label("常用语", 36), Anchor::Bottom, {0, 6});
    recordTabLabel = place(recordTab, label("聊天记录", 36), Anchor::Bottom, {0, 6});
}

void chatManage::addLists(Node* panel) {
    Sprite* area = place(panel, sprite("ggao7_n.png"), Anchor::Top, {0, -10 - phraseTab->height()});
    const Size size = area->size() - Size{20, 20};
    // Both lists lie on the same spot, and `selectTab` leaves just one of them enabled.
    phraseList = place(area, make<ListView>(Direction::Vertical, size, 6));
    recordList = place(area, make<ListView>(Direction::Vertical, size, 6));

    // The five rows share the list's height, which makes them easy to hit.
    const Size rowSize{size.width, 64};
    // `useOftenClicked` subtracts the first tag to get the index back, so tags must follow the
    // order of the table: 112 is the third phrase.
    int tag = kFirstPhraseTag;
    for (const char* phrase : phrasesOf(chatMode)) {
        Button* item = tapArea(rowSize)->tagged(tag++)->onTap(this, &chatManage::useOftenClicked);
        place(item, label(phrase, kFontSize, kAmber), Anchor::Left, {kIndent, 0});
        phraseList->append(item);
        phraseList->append(sprite("lt1_n.png"));
    }
}

void chatManage::addInputRow(Node* panel) {
    const Picture frame("nk3_n.png");
    Button* send = button("an8_n.png", "an8_s.png")->caption("wen20_n.png")->tagged(kSendTag);
    // Centres the frame and the button as one row. In a panel 800 wide, a frame of 500 and a
    // button of 100 start at 100 and 600, with 100 left on either side.
    const Vec2 corner{(panel->width() - frame.width() - send->width()) / 2, 40};

    inputBox = make<EditBox>(frame, frame.size() - Size{20, 0}, kFontSize, kAmber);
    put(panel, inputBox->placeholder("请输入文字", kHintColor)->maxLength(kLongestLine), corner,
        Anchor::BottomLeft);
    put(panel, send->onTap(this, &chatManage::buttonClicked), corner + Vec2{frame.width(), 0},
        Anchor::BottomLeft);
}

// One flag drives both calls, so the two tabs can't be selected together.
void chatManage::selectTab(bool phrases) {
    const auto select = [](Button* tab, Label* title, ListView* list, bool selected) {
        tab->setPictures(selected ? "bxx5_n.png" : "bxx51_n.png");
        title->setColor(selected ? kCream : kBrown);
        list->setEnabled(selected);
    };
    select(phraseTab, phraseTabLabel, phraseList, phrases);
    select(recordTab, recordTabLabel, recordList, !phrases);
}

void chatManage::showrecord() {
    selectTab(false);
    // The list is filled anew from `records` on each visit, and without this the earlier lines
    // would appear twice.
    recordList->clear();
    for (const std::string& line : records) {
        Label* text = label(line, kFontSize, kAmber)->area({recordList->width() - 2 * kIndent, 0});
        // The row takes its height from the finished label, so the text has to be laid out first.
        Box* item = box({recordList->width(), text->height()});
        place(item, text);
        recordList->append(item);
        recordList->append(sprite("room80_n.png"));
    }
    recordList->jumpToEnd();
}

void chatManage::buttonClicked(Widget* sender) {
    playClick();
    switch (sender->tag()) {
        case kCloseTag: return close();
        case kSendTag: return say(inputBox->text());
        case kPhraseTabTag: return showUse();
        case kRecordTabTag: return showrecord();
    }
}

void chatManage::useOftenClicked(Widget* sender) {
    const char* phrase = phrasesOf(chatMode)[sender->tag() - kFirstPhraseTag];
    // At the hundred-player table the name travels inside the line, because
    // `showReceiveMsgInHundred` gets no nickname and records the text as it comes. At five seats
    // `showReceiveMsg` adds the name.
    say(chatMode == kFiveSeat ? phrase : formatted("%s:%s", me().nickname, phrase));
}

// Does not touch `records`: a line gets in only through the two receiving methods.
void chatManage::say(const std::string& line) {
    sendMessage<chatMsg>([&](chatMsg& message) { message.content = line; });
    close();
}

void chatManage::showReceiveMsg(const std::string& text, const std::string& nickname, int position,
                                Vec2 boxCenter) {
    // This node is the parent of the bubbles, which is why `close` takes them along.
    ChatPop::show(position, boxCenter, text, this);
    records.push_back(formatted("%s:%s", nickname, text));
}

void chatManage::showReceiveMsgInHundred(const std::string& text, Vec2 point) {
    ChatPop::showInHundred(point, text, this);
    records.push_back(text);
}

}  // namespace niu

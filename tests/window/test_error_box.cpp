// The error box for a fill value the window cannot take: it fits the screen
// however long the text, and reads left to right whatever the text holds.

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "main_window_fixture.h"

namespace {

const QString kLeftToRight(QChar(0x200E));
const QString kIsolateOpen(QChar(0x2068));
const QString kIsolateClose(QChar(0x2069));
const QString kWords = QStringLiteral("' ist kein gültiger Integerwert.");

class ErrorBoxTest : public MainWindowTest {
protected:
    // Types the text into the fill-value field and presses "Füllen".
    MessageBoxCatcher::Box RefusedFill(const QString& text) {
        Click(form().Button3);
        form().Edit1->setText(text);
        ExpectMessageBoxes();
        Click(form().Button3);
        EXPECT_EQ(Boxes().size(), 1u);
        return Boxes().empty() ? MessageBoxCatcher::Box{} : Boxes().front();
    }
};

// The text as the box shows it: each control character as its picture.
QString Shown(QString text) {
    for (QChar& c : text) {
        if (c.unicode() < 0x20) c = QChar(0x2400 + c.unicode());
        if (c.unicode() == 0x7F) c = QChar(0x2421);
    }
    return text;
}

QString Repeated(const QString& part, int times) {
    QString text;
    for (int i = 0; i < times; ++i) text += part;
    return text;
}

struct LongText {
    const char* name;
    QString text;
};

class LongTextTest : public ErrorBoxTest, public testing::WithParamInterface<LongText> {};

TEST_P(LongTextTest, TheBoxFitsTheScreenWithItsOkAndShowsBothEndsOfTheText) {
    const QString& text = GetParam().text;
    const MessageBoxCatcher::Box box = RefusedFill(text);
    EXPECT_TRUE(box.available.contains(box.frame))
        << box.frame.x() << "," << box.frame.y() << " " << box.frame.width() << "x"
        << box.frame.height() << " on " << box.available.width() << "x" << box.available.height();
    EXPECT_TRUE(box.frame.contains(box.okOnScreen));
    EXPECT_FALSE(box.okOnScreen.isEmpty());

    ASSERT_TRUE(box.text.startsWith(kLeftToRight + u'\'' + kIsolateOpen + Shown(text.left(20))));
    ASSERT_TRUE(box.text.endsWith(Shown(text.right(20)) + kIsolateClose + kWords));
    EXPECT_TRUE(box.text.contains(QChar(0x2026)));
    EXPECT_LT(box.text.size(), text.size());
    EXPECT_EQ(box.spoken,
              QString(box.text).remove(0, 1).remove(kIsolateOpen).remove(kIsolateClose));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LongTextTest,
    testing::Values(LongText{"SpacedWords", Repeated("ab ", 10'000)},
                    LongText{"TenThousandDigits", Repeated("1234567890", 1'000)},
                    LongText{"AMillionCharacters", Repeated("x", 1'000'000)},
                    LongText{"ManyLines", Repeated("a\n", 2'000)}),
    [](const testing::TestParamInfo<LongText>& info) { return info.param.name; });

TEST_F(ErrorBoxTest, ATextThatFitsIsShownWhole) {
    const QString text = Repeated("ab ", 40);
    const MessageBoxCatcher::Box box = RefusedFill(text);
    EXPECT_EQ(box.text, kLeftToRight + u'\'' + kIsolateOpen + text + kIsolateClose + kWords);
    EXPECT_TRUE(box.available.contains(box.frame));
}

// A text with control characters, pasted into the field, is shown whole with
// each control character as its picture, and the program goes on: a NUL
// byte among them once ended it, the message cut at the NUL.
struct ControlText {
    const char* name;
    QString text;
    QString shown;
};

void PrintTo(const ControlText& c, std::ostream* out) { *out << c.name; }

class ControlTextTest : public ErrorBoxTest, public testing::WithParamInterface<ControlText> {};

TEST_P(ControlTextTest, IsShownWithEachControlCharacterVisible) {
    Click(form().Button3);
    QApplication::clipboard()->setText(GetParam().text);
    form().Edit1->setFocus();
    form().Edit1->clear();
    Press(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(form().Edit1->text(), GetParam().text) << "the paste did not arrive whole";
    ExpectMessageBoxes();
    Click(form().Button3);
    ASSERT_EQ(Boxes().size(), 1u);
    const QString shown = GetParam().shown;
    EXPECT_EQ(Boxes()[0].text,
              kLeftToRight + u'\'' + kIsolateOpen + shown + kIsolateClose + kWords);
    EXPECT_EQ(Boxes()[0].spoken, u'\'' + shown + kWords);
    // The field keeps the text for the user to correct.
    EXPECT_EQ(form().Edit1->text(), GetParam().text);
    EXPECT_TRUE(form().Edit1->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Texts, ControlTextTest,
                         testing::Values(ControlText{"FiveNulSix",
                                                     QString::fromUtf8("5\0"
                                                                       "6",
                                                                       3),
                                                     QStringLiteral("5\u24006")},
                                         ControlText{"ANulB",
                                                     QString::fromUtf8("a\0"
                                                                       "b",
                                                                       3),
                                                     QStringLiteral("a\u2400b")},
                                         ControlText{"TerminalEscape", QStringLiteral("\x1b[31m7"),
                                                     QStringLiteral("\u241b[31m7")},
                                         ControlText{"BellAndDelete", QStringLiteral("\a1\x7f"),
                                                     QStringLiteral("\u24071\u2421")},
                                         ControlText{"NextLineOfC1",
                                                     QStringLiteral("1\u0085"
                                                                    "2"),
                                                     QStringLiteral("1\ufffd"
                                                                    "2")}),
                         [](const testing::TestParamInfo<ControlText>& info) {
                             return info.param.name;
                         });

// A screen reader pauses on every direction mark: the box reads the plain
// text, the user's own characters included.
class SpokenTextTest : public ErrorBoxTest, public testing::WithParamInterface<const char*> {};

TEST_P(SpokenTextTest, TheBoxReadsTheTextWithoutTheMarksItDraws) {
    const QString text = QString::fromUtf8(GetParam());
    const MessageBoxCatcher::Box box = RefusedFill(text);
    EXPECT_EQ(box.spoken, u'\'' + text + kWords);
    EXPECT_NE(box.text, box.spoken);
}

INSTANTIATE_TEST_SUITE_P(Texts, SpokenTextTest,
                         testing::Values("abc", "שלום", "\u2069x\u202E", "12 34"));

// Where each character of the text stands when it is laid out in one line
// as the box's label lays it out: as a plain-text document, its direction
// taken from the text itself.
std::vector<qreal> Positions(const QString& text) {
    QTextDocument document;
    document.setDefaultFont(QApplication::font());
    document.setPlainText(text);
    document.documentLayout();
    const QTextLine line = document.firstBlock().layout()->lineAt(0);
    std::vector<qreal> positions;
    for (int i = 0; i < text.size(); ++i) positions.push_back(line.cursorToX(i));
    return positions;
}

class RightToLeftTest : public ErrorBoxTest, public testing::WithParamInterface<const char*> {};

TEST_P(RightToLeftTest, TheWordsReadLeftToRightAfterTheIsolatedText) {
    const QString text = QString::fromUtf8(GetParam());
    const MessageBoxCatcher::Box box = RefusedFill(text);
    ASSERT_TRUE(box.text.startsWith(kLeftToRight + u'\'' + kIsolateOpen));
    ASSERT_TRUE(box.text.contains(text + kIsolateClose));
    ASSERT_TRUE(box.text.endsWith(kWords));
    EXPECT_FALSE(box.text.isRightToLeft());

    const std::vector<qreal> x = Positions(box.text);
    const qsizetype words = box.text.size() - kWords.size() + 2;  // "ist"
    for (qsizetype i = words; i + 1 < box.text.size(); ++i) {
        EXPECT_LT(x[i], x[i + 1]) << "character " << i << " of the words";
    }
    for (qsizetype i = 0; i < words; ++i) {
        EXPECT_LT(x[i], x[words]) << "character " << i << " stands right of the words";
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, RightToLeftTest,
                         testing::Values("שלום", "\u202Eabc", "\u2069שלום\u202E", "\u2067abc",
                                         "מספר 42"));

}  // namespace

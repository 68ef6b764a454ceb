#include "platform/MessageBox.h"

#include <gtest/gtest.h>

TEST(MessageBox, RecorderKeepsEveryBoxInOrderWithItsExactTexts)
{
    RecordingMessageBox box;
    box.ShowError("File does not exist.");
    box.AskYesNo("Confirm", "Are you sure you want to exit?", MessageButton::No);
    box.ShowError("  two\r\nlines ");

    const auto& shown = box.AllShown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_FALSE(shown[0].question);
    EXPECT_EQ(shown[0].caption, "Error");
    EXPECT_EQ(shown[0].text, "File does not exist.");
    EXPECT_TRUE(shown[1].question);
    EXPECT_EQ(shown[1].caption, "Confirm");
    EXPECT_EQ(shown[1].text, "Are you sure you want to exit?");
    EXPECT_EQ(shown[1].defaultButton, MessageButton::No);
    EXPECT_EQ(box.Errors(), (std::vector<std::string>{"File does not exist.", "  two\r\nlines "}));

    box.Clear();
    EXPECT_TRUE(box.AllShown().empty());
}

TEST(MessageBox, QuestionsTakeScriptedAnswersThenTheDefaultButton)
{
    RecordingMessageBox box;
    box.ScriptAnswer(MessageButton::No);
    box.ScriptAnswer(MessageButton::Yes);
    EXPECT_FALSE(box.AskYesNo("c", "first", MessageButton::Yes));
    EXPECT_TRUE(box.AskYesNo("c", "second", MessageButton::No));
    // Script used up: the default button answers.
    EXPECT_FALSE(box.AskYesNo("c", "third", MessageButton::No));
    EXPECT_TRUE(box.AskYesNo("c", "fourth", MessageButton::Yes));

    const MessageButton answers[] = {MessageButton::No, MessageButton::Yes, MessageButton::No, MessageButton::Yes};
    ASSERT_EQ(box.AllShown().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(box.AllShown()[i].answer, answers[i]) << i;
    EXPECT_TRUE(box.Errors().empty());
}

TEST(MessageBox, ScopesSwapTheCurrentImplementationAndRestoreIt)
{
    MessageBox& builtIn = CurrentMessageBox();
    RecordingMessageBox outer;
    RecordingMessageBox inner;
    {
        MessageBoxScope outerScope(outer);
        CurrentMessageBox().ShowError("to outer");
        {
            MessageBoxScope innerScope(inner);
            CurrentMessageBox().ShowError("to inner");
        }
        CurrentMessageBox().ShowError("to outer again");
    }
    EXPECT_EQ(&CurrentMessageBox(), &builtIn);
    EXPECT_EQ(outer.Errors(), (std::vector<std::string>{"to outer", "to outer again"}));
    EXPECT_EQ(inner.Errors(), std::vector<std::string>{"to inner"});

    // Without an implementation of its own the program still gets answers.
    EXPECT_TRUE(CurrentMessageBox().AskYesNo("c", "t", MessageButton::Yes));
}

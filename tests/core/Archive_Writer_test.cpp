/*
 * Checks that saves handed to an Archive_Writer reach the disk and are reported. Submit returns a
 * ticket, Wait blocks until the work is done, and Take_Finished then yields one result per ticket.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/Archive_Writer.h"
#include "support/Test_Folder.h"

namespace {

// The newest save of a file wins, every ticket hears its result, and nothing
// asked for is dropped when the writer goes away.
TEST(Archive_Writer, LandsTheNewestTextAndReportsEveryTicket) {
    Temp_Folder folder;
    const std::string save = folder.file("AchiveData"), other = folder.file("AchiveData.cleared");
    std::vector<int> tickets;
    {
        // The inner block ends the writer's life before the last check, so "last" must be written
        // by its destructor, without a Wait.
        Archive_Writer writer;
        for (int i = 0; i < 50; ++i) tickets.push_back(writer.Submit(save, "{\"n\":" + std::to_string(i) + "}", true));
        tickets.push_back(writer.Submit(other, "kept", false));
        writer.Wait();
        EXPECT_EQ(read_text(save), "{\"n\":49}");
        EXPECT_EQ(read_text(other), "kept");
        std::vector<int> heard;
        for (const auto& finished : writer.Take_Finished()) {
            EXPECT_TRUE(finished.result.saved);
            heard.push_back(finished.ticket);
        }
        // Results may arrive in another order than they were submitted. Only heard is sorted, so
        // ticket numbers must rise with each Submit.
        std::sort(heard.begin(), heard.end());
        EXPECT_EQ(heard, tickets);
        writer.Submit(save, "last", true);
    }
    EXPECT_EQ(read_text(save), "last") << "the writer finishes before it goes";
}

TEST(Archive_Writer, AFailedWriteIsReportedNotLost) {
    Temp_Folder folder;
    // A plain file stands where the path needs a folder, which makes the write fail.
    write_text(folder.file("not-a-folder"), "");
    Archive_Writer writer;
    const int ticket = writer.Submit(folder.file("not-a-folder/AchiveData"), "{}", true);
    writer.Wait();
    const auto finished = writer.Take_Finished();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].ticket, ticket);
    EXPECT_FALSE(finished[0].result.saved);
}

}  // namespace

#pragma once
// Two clerks on one store, each in a host of their own: the holder runs its
// first steps, is held still while the other clerk runs a whole scenario,
// then runs its last steps. For the tests of what a save or delete does to
// a row another clerk wrote or deleted meanwhile.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "host/host_process.h"
#include "support/temp_dir.h"
#include "support/test_store.h"

namespace velmora::testing {

struct ClerkRace {
    const TempDir& dir;
    const TestStore& store;
    int other_user;

    // The holder runs `before` and then `busy` (a `show` line) over and over,
    // which it is stopped in while the other clerk runs `other` whole and
    // `while_held` reads the store; then it runs `after`. The holder's
    // transcript from `after` on.
    std::string run(const std::string& before, const std::string& busy, const std::string& other,
                    const std::string& after, const std::function<void()>& while_held) const {
        std::string holder_script = before + busy;
        for (int i = 0; i < 20000; ++i) holder_script += busy;
        holder_script += "# after\n" + after;
        std::ofstream(dir.file("holder.txt")) << holder_script;
        std::ofstream(dir.file("other.txt")) << other;
        const std::string holder_out = dir.file("holder.out"), other_out = dir.file("other.out");
        const std::string first_after = after.substr(0, after.find('\n'));

        const pid_t holder = start_host(store.connection_string(), dir.file("holder.txt"), holder_out);
        EXPECT_NE(wait_for(holder_out, "> " + busy), std::string::npos) << file_text(holder_out);
        with_host_stopped(holder, [&] {
            EXPECT_EQ(file_text(holder_out).find(first_after), std::string::npos)
                << "the holder acted before it was held: make it busy longer";
            const pid_t clerk = start_host(store.connection_string(), dir.file("other.txt"), other_out,
                                           {"--user", std::to_string(other_user)});
            EXPECT_EQ(wait_host(clerk), 0) << file_text(other_out);
            while_held();
        });
        EXPECT_EQ(wait_host(holder), 0) << file_text(holder_out).substr(0, 3000);
        const std::string transcript = file_text(holder_out);
        const std::size_t from = transcript.find(first_after);
        return from == std::string::npos ? transcript : transcript.substr(from);
    }

    // The message boxes of a transcript, one "BOX ..." line each.
    static std::vector<std::string> boxes(const std::string& transcript) {
        std::vector<std::string> out;
        for (std::size_t at = transcript.find("BOX "); at != std::string::npos;
             at = transcript.find("BOX ", at + 1))
            out.push_back(transcript.substr(at, transcript.find('\n', at) - at));
        return out;
    }

    // The other clerk's name as the store's employees hold it.
    std::string other_name() const {
        return store.open()
            .scalar("SELECT first_name || ' ' || surname FROM employees WHERE id = $1", {other_user})
            .to_string();
    }
};

}  // namespace velmora::testing

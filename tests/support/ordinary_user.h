#pragma once
// Checks run as an ordinary user, for whom files' modes hold (root reads any file):
// as nobody in a child process when the tests run as root, in the test's own process
// otherwise. The child is the test program run again up to the check (the thread-safe
// death-test style), so the test's steps before the check are its own, folders
// included.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <grp.h>
#include <pwd.h>
#include <string>
#include <system_error>
#include <unistd.h>

namespace tests_support {

// Whether checks run as another user than the tests' own.
inline bool RunsAsNobody() { return ::geteuid() == 0; }

// Runs `check` as the ordinary user. `own`, a folder of the test's, is handed to that
// user first, so that a file of it can be closed to its owner by its mode, and removed
// by the child when the check is done.
template <class Check>
void AsOrdinaryUser(const std::string& own, Check check) {
    if (!RunsAsNobody()) {
        check();
        return;
    }
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            namespace fs = std::filesystem;
            std::error_code ec;
            (void)!::lchown(own.c_str(), uid, gid);
            for (const auto& e : fs::recursive_directory_iterator(own, ec)) (void)!::lchown(e.path().c_str(), uid, gid);
            if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) std::_Exit(2);
            ::dup2(2, 1);  // what fails is told with the child's error output
            check();
            std::fflush(stdout);
            fs::remove_all(own, ec);
            std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace tests_support

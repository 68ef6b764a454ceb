#pragma once
// Runs a call in a child process as a user the file permissions hold for:
// "nobody" when the test runs as root (who may write every file), the test's
// own user otherwise; optionally with files limited in size. The child keeps
// the default action of SIGXFSZ, so code that lets a write past the limit
// end the program shows as a child that died.

#include <grp.h>
#include <signal.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

// The call gave false or true; there is no user to run as; the child died.
enum ChildResult { ChildFalse = 0, ChildTrue = 1, NoChildUser = -1, ChildDied = -2 };

// The user "nobody", who owns none of the test's files; null when the system
// has none.
inline const passwd* OtherUser()
{
    return getpwnam("nobody");
}

// Whether the child runs as another user than the test: only root can.
inline bool ChildIsAnotherUser()
{
    return geteuid() == 0 && OtherUser();
}

// With `asUser` false the child keeps the test's own user.
inline int InChildProcess(const std::function<bool()>& call, rlim_t sizeLimit = RLIM_INFINITY, bool asUser = true)
{
    const passwd* nobody = OtherUser();
    if (asUser && geteuid() == 0 && !nobody)
        return NoChildUser;
    const pid_t child = fork();
    if (child == 0) {
        if (asUser && geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 ||
                               setuid(nobody->pw_uid) != 0 || geteuid() == 0))
            _exit(2);
        // The default action, whatever the test process did before.
        signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{sizeLimit, sizeLimit};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            _exit(2);
        _exit(call() ? 1 : 0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return NoChildUser;
    if (!WIFEXITED(status))
        return ChildDied;
    return WEXITSTATUS(status) > 1 ? NoChildUser : WEXITSTATUS(status);
}

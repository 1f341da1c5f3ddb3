/*
 * Forks a child whose descriptors 1 and 2 lead into two pipes, drains both in the parent until end
 * of file, and only then reaps the child for its status.
 */
#include "child_process.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

ChildResult RunInChild(const std::function<int(const ChildOutput&)>& body) {
    ChildResult r;
    int po[2], pe[2];
    if (pipe(po) != 0) return r;
    if (pipe(pe) != 0) {
        close(po[0]);
        close(po[1]);
        return r;
    }
    // Text still buffered here would be copied by the fork and written a second time, into the
    // child's pipe.
    std::fflush(stdout);
    std::fflush(stderr);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(po[1], 1);
        dup2(pe[1], 2);
        for (int fd : {po[0], po[1], pe[0], pe[1]}) close(fd);
        ChildOutput out = [](const std::string& s) {
            if (write(1, s.data(), s.size()) < 0) _exit(9);
        };
        const int code = body(out);
        std::fflush(stdout);
        std::fflush(stderr);
        // _exit skips the atexit handlers and static destructors inherited from the test process,
        // and stdio's flushing too, hence the two flushes above.
        _exit(code);
    }
    // While the parent held a write end open, read would never report end of file and the loop
    // below would not finish.
    close(po[1]);
    close(pe[1]);
    // Both pipes at once, so a child filling one cannot stall on the other.
    pollfd fds[2] = {{po[0], POLLIN, 0}, {pe[0], POLLIN, 0}};
    std::string* sinks[2] = {&r.out, &r.err};
    int open = 2;
    while (open > 0 && poll(fds, 2, -1) > 0) {
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buf[256];
            ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                sinks[i]->append(buf, size_t(n));
            } else {
                close(fds[i].fd);
                // poll ignores a negative descriptor.
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    r.exited = WIFEXITED(status);
    if (r.exited) r.code = WEXITSTATUS(status);
    return r;
}

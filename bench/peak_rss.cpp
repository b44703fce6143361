// peak_rss PROGRAM [ARGUMENT...]: runs the program, its output discarded, and prints its
// peak resident size in KiB; exits with its exit status. Linux counts a parent's resident
// pages into a child's peak at the fork, so the benchmarks start their children through
// this small process: the peak it prints is the child's own.
#include <cstdio>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fputs("usage: peak_rss PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        execv(argv[1], argv + 1);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status))
        return 2;
    std::printf("%ld\n", usage.ru_maxrss);
    return WEXITSTATUS(status);
}

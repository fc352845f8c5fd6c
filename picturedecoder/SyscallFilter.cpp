#include "picturedecoder/SyscallFilter.h"

#include "pictures/PictureDecoderWire.h"

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

// The calls are named by number, and the numbers are the architecture's
// own: a filter written for one lets another's calls through unchecked.
#if defined(__x86_64__)
#define VELKORA_FILTER_ARCH AUDIT_ARCH_X86_64
#elif defined(__aarch64__)
#define VELKORA_FILTER_ARCH AUDIT_ARCH_AARCH64
#else
#error "The picture decoder's system-call filter knows the calls of x86-64 and AArch64 only: add this architecture's."
#endif
// An argument's low half is its first four bytes.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "arguments are read as little-endian");

namespace {

// (argument & mask) is one of values.
struct Condition
{
    int argument;
    std::uint32_t mask;
    std::initializer_list<std::uint32_t> values;
};

constexpr std::uint32_t kAll = 0xffffffffu;

// What a call the filter refuses meets: the SIGSYS below, which says
// which call it was before the process dies of it. A library of another
// system may make a call the list lacks, and the program must be able to
// tell that from a picture's doing. (The call itself is never made.)
constexpr std::uint32_t kRefuse = SECCOMP_RET_TRAP;

int g_reportTo = -1;

// Runs on the thread whose call was refused, under the filter: it writes
// the report and dies of the signal, which went back to its default at
// this handler's entry (SA_RESETHAND). The kernel forces the signal on a
// thread that blocks it, with the default action: code that blocks it
// dies as well, unreported.
void refused(int, siginfo_t *info, void *)
{
    PictureDecoderWire::AnswerHead report;
    report.magic = PictureDecoderWire::kRefusedCallMagic;
    report.status = info->si_syscall;
    if (::write(g_reportTo, &report, sizeof report) < 0) {
        // Dies all the same: the program sees the signal.
    }
    ::syscall(SYS_tgkill, ::getpid(), ::syscall(SYS_gettid), SIGSYS);
    sigset_t signal;
    sigemptyset(&signal);
    sigaddset(&signal, SIGSYS);
    ::pthread_sigmask(SIG_UNBLOCK, &signal, nullptr);
}

class Filter
{
public:
    Filter()
    {
        // A call made through another architecture's entry (a 32-bit one
        // on a 64-bit kernel) has other numbers: none is let through, and
        // the process dies at once, unreported (no library of this build
        // makes one: only code a picture got to run would).
        add(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)));
        add(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, VELKORA_FILTER_ARCH, 1, 0));
        add(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS));
#if defined(__x86_64__)
        // Nor the x32 calls, which share the architecture's mark.
        add(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
        add(BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, 0x40000000u, 0, 1));
        add(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS));
#endif
    }

    void allow(long number) { rule(number, {}, SECCOMP_RET_ALLOW); }

    // Fails with error, and the process goes on.
    void fail(long number, int error) { rule(number, {}, SECCOMP_RET_ERRNO | std::uint32_t(error)); }

    // Allowed when every condition holds; refused otherwise.
    void allow(long number, std::initializer_list<Condition> conditions)
    {
        rule(number, conditions, SECCOMP_RET_ALLOW);
    }

    std::vector<sock_filter> code()
    {
        add(BPF_STMT(BPF_RET | BPF_K, kRefuse));
        return m_code;
    }

private:
    void add(const sock_filter &instruction) { m_code.push_back(instruction); }

    // Each rule: is it this call? If not, on to the next rule; if so, its
    // conditions, each refusing the call when unmet, then its action.
    void rule(long number, std::initializer_list<Condition> conditions, std::uint32_t action)
    {
        std::vector<sock_filter> block;
        for (const Condition &condition : conditions) {
            block.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS,
                                     std::uint32_t(offsetof(seccomp_data, args) + 8 * condition.argument)));
            if (condition.mask != kAll)
                block.push_back(BPF_STMT(BPF_ALU | BPF_AND | BPF_K, condition.mask));
            const int count = int(condition.values.size());
            int i = 0;
            for (const std::uint32_t value : condition.values) {
                // Met: past the other values and the kill below them.
                block.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, value, std::uint8_t(count - i), 0));
                ++i;
            }
            block.push_back(BPF_STMT(BPF_RET | BPF_K, kRefuse));
        }
        block.push_back(BPF_STMT(BPF_RET | BPF_K, action));
        add(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
        add(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, std::uint32_t(number), 0, std::uint8_t(block.size())));
        m_code.insert(m_code.end(), block.begin(), block.end());
    }

    std::vector<sock_filter> m_code;
};

} // namespace

bool SyscallFilter::install(int reportTo)
{
    g_reportTo = reportTo;
    struct sigaction report = {};
    report.sa_sigaction = refused;
    report.sa_flags = SA_SIGINFO | SA_RESETHAND;
    sigfillset(&report.sa_mask);
    if (::sigaction(SIGSYS, &report, nullptr) != 0)
        return false;
    std::vector<sock_filter> code = program();
    const sock_fprog filter = {static_cast<unsigned short>(code.size()), code.data()};
    // (Also what lets a process without privileges install a filter.)
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
        return false;
    // TSYNC: the threads started already (the scaling threads) take it
    // too; the call fails if one cannot.
    return ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_TSYNC, &filter) == 0;
}

std::vector<sock_filter> SyscallFilter::program()
{
    Filter filter;
    // The request comes in on descriptor 0 and the answer goes out on it;
    // messages of the image readers go to 2 (the null device, or the
    // program's standard error in the sanitizer build).
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers test whether memory is readable by writing it to a
    // pipe of their own, and read their own files (the memory map, the
    // libraries' symbols) for a report: in their build only.
    filter.allow(__NR_read);
    filter.allow(__NR_write);
    filter.allow(__NR_pread64);
    filter.allow(__NR_lseek);
    filter.allow(__NR_fcntl);
    filter.allow(__NR_pipe2);
#ifdef __NR_pipe
    filter.allow(__NR_pipe);
#endif
    // Opened to be read, never written or made.
    filter.allow(__NR_openat, {{2, O_ACCMODE | O_CREAT | O_TRUNC, {O_RDONLY}}});
#ifdef __NR_open
    filter.allow(__NR_open, {{1, O_ACCMODE | O_CREAT | O_TRUNC, {O_RDONLY}}});
#endif
    filter.allow(__NR_fstat);
#ifdef __NR_stat
    filter.allow(__NR_stat);
    filter.allow(__NR_lstat);
#endif
    filter.allow(__NR_newfstatat);
    filter.allow(__NR_statx);
    filter.allow(__NR_readlinkat);
#ifdef __NR_readlink
    filter.allow(__NR_readlink);
#endif
    filter.allow(__NR_sigaltstack);
    filter.allow(__NR_sched_getaffinity);
    // Their own limits, read only.
    filter.allow(__NR_prlimit64, {{0, kAll, {0}}, {2, kAll, {0}}});
    filter.allow(__NR_getrlimit);
    // Files they read are mapped privately, never to be run (nor as
    // stack or huge pages, as below).
    filter.allow(__NR_mmap,
                 {{2, PROT_EXEC, {0}}, {3, MAP_TYPE | MAP_GROWSDOWN | MAP_HUGETLB, {MAP_PRIVATE}}});
#else
    filter.allow(__NR_read, {{0, kAll, {0}}});
    filter.allow(__NR_write, {{0, kAll, {0, 2}}});
    // Memory of its own only: private and anonymous, so that none is
    // shared with another process; none of it made runnable; and none
    // that the kernel counts as stack (growing down), which the data limit
    // does not count, nor huge pages, which come from a pool of the
    // machine's.
    filter.allow(__NR_mmap, {{2, PROT_EXEC, {0}},
                             {3, MAP_TYPE | MAP_ANONYMOUS | MAP_GROWSDOWN | MAP_HUGETLB,
                              {MAP_PRIVATE | MAP_ANONYMOUS}}});
#endif
    filter.allow(__NR_close);
    filter.allow(__NR_mprotect, {{2, PROT_EXEC, {0}}});
    filter.allow(__NR_munmap);
    // No mapping is resized: one moved or grown keeps what it was, and the
    // stack's grows out of the data limit's sight. The C library's realloc
    // copies instead when this fails.
    filter.fail(__NR_mremap, ENOMEM);
    filter.allow(__NR_brk);
    // What the allocator and the thread stacks give back; not the advice
    // that reaches beyond the process's own copy of a page (a poisoned
    // page of a library is poisoned for every process that maps it).
    filter.allow(__NR_madvise, {{2, kAll, {MADV_DONTNEED, MADV_FREE, MADV_HUGEPAGE, MADV_NOHUGEPAGE, MADV_DONTDUMP}}});
    filter.allow(__NR_futex);
    filter.allow(__NR_sched_yield);
    filter.allow(__NR_nanosleep);
    filter.allow(__NR_clock_nanosleep);
    filter.allow(__NR_clock_gettime);
    filter.allow(__NR_clock_getres);
    filter.allow(__NR_gettimeofday);
    filter.allow(__NR_getrandom);
    filter.allow(__NR_getpid);
    filter.allow(__NR_gettid);
    // Signals to itself alone (abort()).
    filter.allow(__NR_tgkill, {{0, kAll, {std::uint32_t(::getpid())}}});
    filter.allow(__NR_rt_sigprocmask);
    filter.allow(__NR_rt_sigreturn);
    filter.allow(__NR_restart_syscall);
    filter.allow(__NR_exit);
    filter.allow(__NR_exit_group);
    return filter.code();
}

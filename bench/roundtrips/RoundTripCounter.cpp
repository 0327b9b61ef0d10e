// Counts the X requests a program blocks on, for LD_PRELOAD: every reply libxcb waits for
// (xcb_wait_for_reply, which the generated *_reply functions call through the PLT), every
// checked request, and among them the pointer queries. quindora-bench reads the counts
// through the functions below, found with dlsym, and asks for the callers when told to.
#include "RoundTrips.h"

#include <xcb/xcb.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <map>
#include <mutex>
#include <string>

namespace {

std::atomic<unsigned long> waits{0}, pointerQueries{0};
std::atomic<bool> recording{false};
std::mutex callersLock;
constexpr int Depth = 4; // the calls above the wait that are noted
using Callers = std::array<void *, Depth>;
std::map<Callers, unsigned long> callers; // the calls that led to a wait, and how often

template <typename Function>
Function real(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

void counted()
{
    ++waits;
    if (!recording)
        return;
    void *stack[Depth + 2] = {};
    const int depth = backtrace(stack, Depth + 2);
    Callers chain{};
    for (int i = 2; i < depth; ++i) // past this function and the wrapper
        chain[std::size_t(i - 2)] = stack[i];
    const std::lock_guard lock(callersLock);
    ++callers[chain];
}

std::string nameOf(void *address)
{
    Dl_info info{};
    if (!dladdr(address, &info))
        return "?";
    const char *library = info.dli_fname ? std::strrchr(info.dli_fname, '/') : nullptr;
    std::string name = library ? library + 1 : "?";
    if (!info.dli_sname)
        return name + "+" + std::to_string(static_cast<char *>(address) - static_cast<char *>(info.dli_fbase));
    int status = 0;
    char *demangled = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
    name += ": ";
    name += status == 0 ? demangled : info.dli_sname;
    std::free(demangled);
    return name;
}

} // namespace

extern "C" {

void *xcb_wait_for_reply(xcb_connection_t *c, unsigned int request, xcb_generic_error_t **e)
{
    static const auto next = real<void *(*)(xcb_connection_t *, unsigned int, xcb_generic_error_t **)>(__func__);
    counted();
    return next(c, request, e);
}

void *xcb_wait_for_reply64(xcb_connection_t *c, uint64_t request, xcb_generic_error_t **e)
{
    static const auto next = real<void *(*)(xcb_connection_t *, uint64_t, xcb_generic_error_t **)>(__func__);
    counted();
    return next(c, request, e);
}

xcb_generic_error_t *xcb_request_check(xcb_connection_t *c, xcb_void_cookie_t cookie)
{
    static const auto next = real<xcb_generic_error_t *(*)(xcb_connection_t *, xcb_void_cookie_t)>(__func__);
    counted();
    return next(c, cookie);
}

xcb_query_pointer_reply_t *xcb_query_pointer_reply(xcb_connection_t *c, xcb_query_pointer_cookie_t cookie,
                                                   xcb_generic_error_t **e)
{
    static const auto next =
        real<xcb_query_pointer_reply_t *(*)(xcb_connection_t *, xcb_query_pointer_cookie_t, xcb_generic_error_t **)>(
            __func__);
    ++pointerQueries;
    return next(c, cookie, e); // counted again as the wait it makes
}

RoundTripCount quindora_round_trips(void)
{
    return {waits.load(), pointerQueries.load()};
}

void quindora_record_round_trip_callers(int on)
{
    recording = on != 0;
}

void quindora_print_round_trip_callers(FILE *to)
{
    const std::lock_guard lock(callersLock);
    for (const auto &[chain, count] : callers) {
        std::fprintf(to, "    %6lu  %s\n", count, nameOf(chain[0]).c_str());
        for (std::size_t i = 1; i < chain.size() && chain[i]; ++i)
            std::fprintf(to, "            from %s\n", nameOf(chain[i]).c_str());
    }
}

} // extern "C"

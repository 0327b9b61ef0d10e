#pragma once

#include <cstdio>

// What the round-trip counter (libquindora-round-trips.so, preloaded) tells: the X requests
// whose answer the program waited for, and how many of them were pointer queries.
struct RoundTripCount
{
    unsigned long waits;
    unsigned long pointerQueries;
};

extern "C" {
RoundTripCount quindora_round_trips(void);
// While on, each wait's caller is noted, to be printed (demangled by the reader) later.
void quindora_record_round_trip_callers(int on);
void quindora_print_round_trip_callers(FILE *to);
}

/*
 * Counts up from 0, so the first code is 1; raising the floor can't lower it.
 */
#include "core/Identity_Code.h"

namespace {
int64_t last_code = 0;
}

int64_t next_identity_code() { return ++last_code; }

void raise_identity_floor(int64_t code) {
    if (code > last_code) last_code = code;
}

#pragma once
// The default window procedure as tests see it: while one of these lives,
// DefWindowProcA hands every call to it and returns what it returns.

#include "platform/shell/MessageWindow.h"

#include <utility>

class TScopedDefWindowProc {
public:
    explicit TScopedDefWindowProc(TDefWindowProc procedure)
        : previous_(SetDefWindowProc(std::move(procedure))) {}
    ~TScopedDefWindowProc() { SetDefWindowProc(std::move(previous_)); }
    TScopedDefWindowProc(const TScopedDefWindowProc&) = delete;
    TScopedDefWindowProc& operator=(const TScopedDefWindowProc&) = delete;

private:
    TDefWindowProc previous_;
};

#pragma once

#include <cstdint>

#include "Platform/Engine/Script.h"

// The region's task list. Its sections and rows are not built: it counts the times the safe area asked it to
// lay itself out again.
class TaskListManager : public engine::Script {
public:
    void OnSafeAreaSizeChanged() { ++m_LayoutsAsked; }
    std::int32_t LayoutsAsked() const { return m_LayoutsAsked; }

private:
    std::int32_t m_LayoutsAsked = 0;
};

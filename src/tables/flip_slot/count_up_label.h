#pragma once

#include "ui/layout.h"

namespace niu {

/// The reward of a settlement, which runs from 0 to its amount in steps of a tenth.
class CountUpLabel : public AtlasLabel {
public:
    explicit CountUpLabel(int64_t target);

private:
    void step1();
    void updateStep();

    const int64_t countTarget;
    int64_t countValue = 0;
};

}  // namespace niu

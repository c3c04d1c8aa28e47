#include "engine/core/ref.h"

#include <vector>

#include "engine/core/immortal.h"

namespace engine {
namespace {

using FrameObjects = std::vector<Ref<const RefCounted>>;

}  // namespace

void keepForFrame(Ref<const RefCounted> object) {
    immortal<FrameObjects>().push_back(std::move(object));
}

void releaseFrameObjects() {
    // A destructor may hand over further objects.
    while (!immortal<FrameObjects>().empty()) std::exchange(immortal<FrameObjects>(), {});
}

}  // namespace engine

#pragma once

#include "engine/widgets/scroll_view.h"

namespace engine {

/// A scroll view that lines its items up from the left or the top. Give an item its size before appending it.
class ListView : public ScrollView {
public:
    ListView(Direction direction, Size size, float spacing = 0, Align across = Align::Start)
        : ScrollView(direction, size), spacing_(spacing), across_(across) {}

    template <class T>
    T* append(T* item) {
        content()->add(item);
        refresh();
        return item;
    }
    const std::vector<Ref<Node>>& items() const { return content()->children(); }
    void removeItem(size_t index);
    void clear();

    /// Lines the items up again, after one of them or the list itself changed its size.
    void refresh();

private:
    float spacing_;
    Align across_;
};

}  // namespace engine

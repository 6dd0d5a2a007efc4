#pragma once
// Keeps its object at the weighted average of its sources' world positions plus an offset,
// after every update (the tutorial message following the character). A source whose object
// has been destroyed is left out; with no live weight the object stays where it is.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Script.h"

namespace fl {

struct ConstraintSource {
    ObjectHandle sourceTransform;
    float weight = 1;
};

class PositionConstraint : public Script {
public:
    // Whether the constraint moves the object (the script's enabled flag also stops it).
    bool constraintActive = true;
    Vec3 translationOffset{};

    // Returns the new source's index.
    int AddSource(ConstraintSource source);
    // Raises IndexError when there is no source at `index`.
    void RemoveSource(int index);
    const ConstraintSource& GetSource(int index) const;
    void SetSource(int index, ConstraintSource source);
    int sourceCount() const { return static_cast<int>(sources_.size()); }

    void LateUpdate() override;

private:
    std::vector<ConstraintSource> sources_;
};

}  // namespace fl

#include "engine/physics/Physics2D.h"

// Placeholder until the Box2D contact finder lands.
namespace fl {
struct Physics2D::Impl {};
Physics2D::Physics2D(Scene&, const LayerMatrix&) : impl_(std::make_unique<Impl>()) {}
Physics2D::~Physics2D() = default;
void Physics2D::step() {}
int Physics2D::bodyCount() const { return 0; }
}  // namespace fl

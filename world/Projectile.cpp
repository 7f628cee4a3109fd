#include "world/Projectile.h"

Projectile::Projectile() : m_damage(0), m_type(0) {}

Projectile::~Projectile() = default;

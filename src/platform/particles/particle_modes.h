#pragma once
// The settings of a particle system that take one of a few named values.

#include "platform/data/enum_info.h"

// Local: particles live in the system's frame and move with its object. World: once emitted they
// stay where they are in the world when the object moves on (a trail).
enum class ParticleSystemSimulationSpace { Local, World };
PLAYHOUSE_ENUM(ParticleSystemSimulationSpace, Local, World);

// Where particles start and which way they fly. Circle: anywhere in a disc of `radius`, outwards
// from its centre. Cone: from a base `radius` wide either side of the object, up its local y axis,
// spread up to `angle` degrees to each side.
enum class ParticleSystemShapeType { Circle, Cone };
PLAYHOUSE_ENUM(ParticleSystemShapeType, Circle, Cone);

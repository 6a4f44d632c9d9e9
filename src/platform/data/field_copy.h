#pragma once
// Copies every configured field of one component onto another of the same type, passing each
// object reference through `remap` (Instantiate points references inside the copy at the copies).

#include "platform/data/function_ref.h"
#include "platform/object/handle.h"

class Component;

void CopyFields(Component& from, Component& to, FunctionRef<HandleId(HandleId)> remap);

#pragma once
// The `expect PATH PROPERTY VALUE` properties that read engine components, beyond the built-in
// ones of expect_properties.h:
//   rotation   degrees about z in world space, like position (`PATH#Transform localRotation` reads
//              the local one); equal within 0.01 modulo 360
//   animator   the state (clip name) the object's Animator plays or last played; `none` before any
//   color      the tint of the object's first sprite renderer: #rrggbb compares red, green and blue,
//              #rrggbbaa alpha too, each channel within 0.01
//   alpha      that tint's alpha, within 0.01
// Registered by every ScriptRunner and by the content checker before they read a script; calling
// it again does nothing.

void RegisterEngineExpectations();

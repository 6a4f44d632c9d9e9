#pragma once
// The UI folder's component types (Canvas, RectTransform, RectMask2D, Image, Text, Button, Slider,
// Scrollbar, ScrollRect, EventSystem). Also lets `press PATH` in input scripts aim at the centre of
// a UI element's rectangle.

class ComponentRegistry;

void RegisterUiComponents(ComponentRegistry& registry);

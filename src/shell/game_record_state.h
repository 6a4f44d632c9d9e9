#pragma once
// The game record's fields (GameManager::record) for input scripts, by the names GameManager's
// class-level fields give them: `expect-state GameManager.soundState false`. Values are written as
// a scene file writes such a field (true, 3, 0.5, "text", 1 2 3).

void RegisterGameRecordState();

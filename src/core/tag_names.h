#pragma once
// The tags the game's code compares against, spelled as the project settings and the scene files
// spell them. Content tags every object the code must recognise; a tag the code reads is named
// here and nowhere else.

namespace tags {

inline constexpr const char* Ground = "Ground";          // a surface a dropped thing can stand on
inline constexpr const char* Character = "Character";    // the root of every character
inline constexpr const char* HandObject = "handObject";  // a character's hand, an area with one point
inline constexpr const char* Balloon = "Balloon";        // floats up when let go in mid-air
inline constexpr const char* Trash = "trash";            // an area whose points draw on "Default_Layer"
inline constexpr const char* Liquid = "liquid";          // a food container a character empties, not eats up
inline constexpr const char* MaleDress = "maleDress";    // a cloth that characters marked male wear
inline constexpr const char* FemaleDress = "femaleDress";  // a cloth that characters marked female wear
inline constexpr const char* Thread = "Thread";          // a drawn thread; its line joins a carried object on the drag layer
inline constexpr const char* Car = "car";      // a car on the road, taken away at the road's end
inline constexpr const char* Tyre = "tyre";    // a car's wheel (a direct child of the car with a rigid body), kept spinning
inline constexpr const char* Cloud = "cloud";  // a cloud in the sky, taken away at the sky's end
inline constexpr const char* SeedBag = "seedBag";          // a bag that tips a seed into a soil bed
inline constexpr const char* WaterBucket = "waterBucket";  // a bucket that waters a seeded soil bed
inline constexpr const char* FlowerPot = "flowerPot";      // a pot that a seed bag seeds and a can waters
inline constexpr const char* FishBag = "fish_bag";         // a bag of fish emptied into an aquarium
inline constexpr const char* CatFood = "cat_food";         // a bag of food emptied into a pet bowl

}  // namespace tags

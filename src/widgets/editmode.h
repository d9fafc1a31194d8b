#pragma once

// What an editor window opened from a list does with its row.
enum class EditMode { Add, Modify, View };

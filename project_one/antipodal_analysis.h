// NOTE TO THE ENGINEER (delete this line block when you write the file): before editing, read /work/HOUSE_RULES_FOR_HELPERS.md -- binding house rules (no mention of the description document, no looking at existing implementations, test rules, commit rules).
#pragma once

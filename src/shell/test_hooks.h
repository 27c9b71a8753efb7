// Test builds (QP_TEST_HOOKS) only: ways for scenario tests to reach states that no user
// action can. Without the definition these do nothing.
#pragma once

// QP_TEST_OVERWRITE_GUARD=1 overwrites the temporary raster buffer's guard word;
// QP_TEST_PICTURE_CHANGED=1 marks the picture changed, as a stroke would.
void testHooksAfterStartup();

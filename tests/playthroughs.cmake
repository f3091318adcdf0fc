# Runs of the play-tester on the real content.

# The bot must finish with all the stardust and need at least 100 seconds of play for it.
function(add_playthrough subject stardust)
  foreach(way IN ITEMS "swipes;watch" "buttons;skip")
    list(GET way 0 scheme)
    list(GET way 1 cutscenes)
    set(name Playthrough.${subject}.${scheme}${ARGN})
    add_test(NAME ${name} COMMAND sirrel-playtest play ${subject} --scheme ${scheme} --cutscenes ${cutscenes} ${ARGN})
    set_tests_properties(${name} PROPERTIES
      PASS_REGULAR_EXPRESSION "\"ok\":true.*\"stardust\":${stardust},\"play_seconds\":[0-9][0-9][0-9]"
      FAIL_REGULAR_EXPRESSION "Sanitizer|runtime error")
  endforeach()
endfunction()

add_playthrough(1 15)
add_playthrough(2 17)
add_playthrough(3 18)
add_playthrough(4 12)
add_playthrough(5 18)
add_playthrough(6 20)
add_playthrough(campaign 100)
add_playthrough(campaign 100 --keys)

add_test(NAME Lint COMMAND sirrel-playtest lint)
# And on content that it must refuse, each list at its own line.
add_test(NAME Lint.ShortLists COMMAND sirrel-playtest lint ${CMAKE_SOURCE_DIR}/tests/tools/short_lists.yaml)
set_tests_properties(Lint.ShortLists PROPERTIES PASS_REGULAR_EXPRESSION
  "short_lists.yaml:6: LeverAction_MoveMultiple_Controlled on Ferry: offsets is shorter than platforms.*short_lists.yaml:13: ThirdStonePuzzle_Container on ThreeLevers: transforms has 2 platforms, not three")
foreach(playground IN ITEMS 9 10 11)
  add_test(NAME Monkey.${playground} COMMAND sirrel-playtest monkey ${playground} --seconds 120)
endforeach()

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
foreach(playground IN ITEMS 9 10 11)
  add_test(NAME Monkey.${playground} COMMAND sirrel-playtest monkey ${playground} --seconds 120)
endforeach()

# The programs in tools/ that play the whole game headless (the bot and all): they link the
# application and the layer check lets them include it, like app/ itself.
set(ty_whole_game_tools pacing_report career_setup career_sim)

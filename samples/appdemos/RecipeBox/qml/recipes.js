.pragma library

// The recipes the app comes with.
var recipes = [
    {
        "title": "Tomato Soup", "minutes": 35, "serves": 4, "colour": "#e63946",
        "ingredients": ["1 kg ripe tomatoes", "1 onion", "2 cloves of garlic", "2 tbsp olive oil",
                        "500 ml vegetable stock", "A handful of basil", "Salt and pepper"],
        "steps": ["Chop the onion and the garlic and soften them in the oil for five minutes.",
                  "Add the tomatoes, roughly chopped, and cook for ten minutes.",
                  "Pour in the stock and simmer for fifteen minutes.",
                  "Blend until smooth, season, and serve with torn basil on top."]
    },
    {
        "title": "Pancakes", "minutes": 20, "serves": 2, "colour": "#f4a261",
        "ingredients": ["125 g flour", "1 egg", "250 ml milk", "1 pinch of salt", "Butter for the pan"],
        "steps": ["Whisk the flour, the egg, half of the milk and the salt into a thick batter.",
                  "Whisk in the rest of the milk and let the batter rest for ten minutes.",
                  "Melt a little butter in a hot pan and pour in a ladle of batter.",
                  "Turn the pancake when the edges are golden; serve at once."]
    },
    {
        "title": "Green Salad", "minutes": 10, "serves": 2, "colour": "#8fd50f",
        "ingredients": ["1 head of lettuce", "1 cucumber", "1 avocado", "1 lemon", "3 tbsp olive oil",
                        "1 tsp mustard"],
        "steps": ["Wash the lettuce and tear it into pieces.",
                  "Slice the cucumber and the avocado.",
                  "Stir the lemon juice, the oil and the mustard into a dressing.",
                  "Toss everything together just before serving."]
    },
    {
        "title": "Mushroom Risotto", "minutes": 40, "serves": 3, "colour": "#6d597a",
        "ingredients": ["250 g risotto rice", "300 g mushrooms", "1 shallot", "1 l hot stock",
                        "50 g parmesan", "30 g butter"],
        "steps": ["Fry the shallot and the mushrooms in half of the butter.",
                  "Stir in the rice until it shines.",
                  "Add the stock a ladle at a time, stirring, for about twenty minutes.",
                  "Take it off the heat and stir in the parmesan and the rest of the butter."]
    },
    {
        "title": "Banana Bread", "minutes": 70, "serves": 8, "colour": "#01a3d4",
        "ingredients": ["3 ripe bananas", "80 g melted butter", "150 g sugar", "1 egg", "200 g flour",
                        "1 tsp baking soda"],
        "steps": ["Heat the oven to 175 °C and butter a loaf tin.",
                  "Mash the bananas and stir in the butter, the sugar and the egg.",
                  "Fold in the flour and the baking soda.",
                  "Bake for about an hour, until a skewer comes out clean."]
    }
]

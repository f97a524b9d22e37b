// ESLint's rules for the page's JavaScript and the tests' and benchmarks' (a flat config, read
// as CommonJS so that NODE_PATH finds the modules that scripts/lib/web.sh installs into
// build/node). Run by the web build's test page-lint.
'use strict';

const js = require('@eslint/js');
const globals = require('globals');

// Mistakes rather than taste: what the recommended rules find, and a few more that catch a
// real fault in code like this (a misspelt global, a loose comparison, a variable shadowed by
// a listener's parameter).
const rules = {
  ...js.configs.recommended.rules,
  eqeqeq: 'error',
  'no-implicit-globals': 'error',
  'no-shadow': 'error',
  'no-var': 'error',
  'prefer-const': 'error',
  strict: ['error', 'function'],
};

module.exports = [
  { ignores: ['build/**'] },
  {
    // The page's own scripts: classic scripts, each in a function of its own, sharing only the
    // global object kansuPage; the loader hands the program its Module.
    files: ['src/**/*.js'],
    ignores: ['src/platform/web/js/service-worker.js'],
    languageOptions: {
      ecmaVersion: 2022,
      sourceType: 'script',
      globals: { ...globals.browser, Module: 'writable' },
    },
    rules,
  },
  {
    files: ['src/platform/web/js/service-worker.js'],
    languageOptions: { ecmaVersion: 2022, sourceType: 'script', globals: globals.serviceworker },
    rules: { ...rules, strict: 'off' },
  },
  {
    // The tests and benchmarks run under Node and hand functions to the page to run there.
    files: ['tests/**/*.mjs', 'bench/**/*.mjs'],
    languageOptions: {
      ecmaVersion: 2024,
      sourceType: 'module',
      globals: { ...globals.node, ...globals.browser, kansuPage: 'readonly' },
    },
    rules: { ...rules, 'no-shadow': 'off' },
  },
];
